/*
 * Checks how RemoteServiceError keeps a code, a message and a variant of details, and how its
 * Factory turns errors, exceptions, plain text and exception pointers into that one type. The
 * details can be empty, a string or a shared pointer to another error. The factory tests use
 * detailError to reach the wrapped error and compare it with the outer one.
 */
#include "sharepoint/errors/RemoteServiceError.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kelvane {
namespace {

// Gives null both for another alternative and for an empty held pointer, so callers assert on it
// before they dereference. The result is borrowed from the details and must not outlive them.
const ErrorBase* detailError(const ErrorBase& error)
{
    const auto* held = std::get_if<std::shared_ptr<const ErrorBase>>(&error.errorDetails);
    return held ? held->get() : nullptr;
}

TEST(RemoteServiceError, KeepsCodeMessageAndDetails)
{
    const RemoteServiceError error(401, "Server returned status 401", QString("<html>denied</html>"));
    EXPECT_EQ(error.errorID, 401);
    EXPECT_EQ(error.message, "Server returned status 401");
    EXPECT_EQ(std::get<QString>(error.errorDetails), "<html>denied</html>");
    EXPECT_EQ(RemoteServiceError(-1, "IO_ERROR").toString(), "-1:IO_ERROR");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(RemoteServiceError(-1, "IO_ERROR").errorDetails));
}

TEST(RemoteServiceError, FactoryMakesAnErrorTheDetailsOfTheNewOne)
{
    const RemoteServiceError original(ErrorCodeEnum::FileToLargeError, "big.pdf", QString("kept"));
    const RemoteServiceError converted = RemoteServiceError::Factory(original);
    EXPECT_EQ(converted.errorID, 600);
    EXPECT_EQ(converted.message, "big.pdf");
    const ErrorBase* details = detailError(converted);
    ASSERT_NE(details, nullptr);
    // Copying the original as a plain ErrorBase would slice it; the text checks would still pass,
    // but this cast would not.
    EXPECT_NE(dynamic_cast<const RemoteServiceError*>(details), nullptr) << "the details keep their kind";
    EXPECT_EQ(details->toString(), "600:big.pdf");
    EXPECT_EQ(std::get<QString>(details->errorDetails), "kept");

    // A standard exception carries no code, so it gets 2000, and its what() text becomes the
    // message.
    const RemoteServiceError fromRuntime = RemoteServiceError::Factory(std::runtime_error("disk full"));
    EXPECT_EQ(fromRuntime.errorID, 2000);
    EXPECT_EQ(fromRuntime.message, "disk full");
    ASSERT_NE(detailError(fromRuntime), nullptr);
    EXPECT_EQ(detailError(fromRuntime)->message, "disk full");
}

TEST(RemoteServiceError, FactoryMakesAnythingElseAnUnknownProblem)
{
    const RemoteServiceError fromText = RemoteServiceError::Factory(QString("odd answer"));
    EXPECT_EQ(fromText.errorID, 2000);
    EXPECT_EQ(fromText.message, "odd answer");
    EXPECT_EQ(std::get<QString>(fromText.errorDetails), "odd answer");

    // Throwing by value from a generic parameter keeps the concrete type, so even an int takes the
    // same route through current_exception.
    const auto caught = [](auto thrown) {
        try {
            throw thrown;
        } catch (...) {
            return RemoteServiceError::Factory(std::current_exception());
        }
    };
    EXPECT_EQ(caught(ErrorBase(404, "Not found")).toString(), "404:Not found");
    EXPECT_EQ(caught(std::logic_error("bad")).toString(), "2000:bad");
    EXPECT_EQ(caught(42).errorID, 2000);
    // std::rethrow_exception needs a non-null pointer, so an empty one has to be answered without
    // rethrowing.
    EXPECT_EQ(RemoteServiceError::Factory(std::exception_ptr()).errorID, 2000);
}

} // namespace
} // namespace kelvane
