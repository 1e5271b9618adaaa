#include "base/texts/ResourceBundle.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

TEST(ResourceBundle, FillsPlaceholdersOnceAndKnowsWhatItLacks)
{
    const ResourceBundle bundle(u"# comment = no\nrange = {0} to {1}\\n= {0}\n");

    EXPECT_EQ(bundle.getResource("range", {"3", "7"}), "3 to 7\n= 3");
    EXPECT_EQ(bundle.getResource("range", {"{1}", "7"}), "{1} to 7\n= {1}");
    EXPECT_EQ(bundle.getResource("range", {"3"}), "3 to {1}\n= 3");
    EXPECT_EQ(bundle.getResource("Range", {"3"}), std::nullopt);
    EXPECT_EQ(bundle.getResource("# comment"), std::nullopt);
}

} // namespace
} // namespace kelvane
