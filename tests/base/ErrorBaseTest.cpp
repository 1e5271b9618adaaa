/*
 * Checks how ErrorBase describes itself as code, colon and message, and what it makes of other
 * exceptions.
 */
#include "base/errors/ErrorBase.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kelvane {
namespace {

TEST(ErrorBase, DescribesItselfAsItIsNow)
{
    ErrorBase error(1000, "refused");
    EXPECT_STREQ(error.what(), "1000:refused");
    // The fields change after what() was called, so a text kept from the first call would fail
    // below.
    error.errorID = 1001;
    error.message = "Item has not been synchronized. It can't be edited offline";
    EXPECT_STREQ(error.what(), "1001:Item has not been synchronized. It can't be edited offline");
    EXPECT_TRUE(error.is(ErrorCodeEnum::ItemNotSynchronized));
}

TEST(ErrorBase, TakesTheCodeAndMessageOfAnyException)
{
    // An ErrorBase passed through from() keeps its code, message and details.
    const ErrorBase ours = ErrorBase::from(ErrorBase(-1, "IO_ERROR", QString("timeout")));
    EXPECT_EQ(ours.toString(), "-1:IO_ERROR");
    EXPECT_EQ(std::get<QString>(ours.errorDetails), "timeout");
    // A standard exception has no code of its own and gets 2000.
    EXPECT_EQ(ErrorBase::from(std::out_of_range("index")).toString(), "2000:index");
}

} // namespace
} // namespace kelvane
