/*
 * Checks that a list of lines joins into one text with newlines between them, and that reading a
 * line outside the list raises an error naming the index.
 */
#include "platform/data/TStrings.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

TEST(TStrings, JoinsItsLinesWithNewlinesInUtf8) {
    TStrings lines;
    EXPECT_EQ(lines.Text(), "");
    lines.Add("select * from 'livres.dbf'");
    lines.Add("where TITRE like '%ÉTÉ:%'");
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Strings(1), ShortString("where TITRE like '%ÉTÉ:%'"));
    EXPECT_EQ(lines.Text(), "select * from 'livres.dbf'\nwhere TITRE like '%ÉTÉ:%'");
    lines.Clear();
    // One empty line gives the same text as no line at all, so only the count tells the two apart.
    lines.Add("");
    EXPECT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.Text(), "");
}

TEST(TStrings, RefusesALineOutsideTheList) {
    TStrings lines;
    lines.Add("one");
    // -1 and 1 are the nearest indexes on either side of 0, the only valid one.
    for (const int index : {-1, 1}) {
        try {
            (void)lines.Strings(index);
            FAIL() << index;
        } catch (const EInvalidOperation& error) {
            EXPECT_EQ(error.message(),
                      "Indice de liste hors limites (" + std::to_string(index) + ")");
        }
    }
}
