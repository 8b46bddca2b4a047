/*
 * Checks toQColor on plain colour numbers and on negative ones, some of which stand for entries of
 * the application palette.
 */
#include "platform/core/TColor.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

TEST(TColor, ReadsRedGreenBlueFromTheLowBytes) {
    // 15007485 is $E4FEFD: the lowest byte FD gives red 253, FE gives green 254 and E4 gives blue
    // 228.
    EXPECT_EQ(toQColor(15007485), QColor(253, 254, 228));
    EXPECT_EQ(toQColor(10930928), QColor(240, 202, 166));
    EXPECT_EQ(toQColor(48365567), QColor(255, 255, 225)); // the top byte only asks for the palette
    EXPECT_EQ(toQColor(clMaroon), QColor(128, 0, 0));
    EXPECT_EQ(toQColor(clYellow), QColor(255, 255, 0));
}

TEST(TColor, NamesSystemColoursWithNegativeValues) {
    // Expected colours are read from the running palette, so the test does not depend on the
    // theme.
    const QPalette palette = QGuiApplication::palette();
    EXPECT_EQ(toQColor(clBtnFace), palette.color(QPalette::Button));
    EXPECT_EQ(toQColor(clWindow), palette.color(QPalette::Base));
    EXPECT_EQ(toQColor(clInfoBk), palette.color(QPalette::ToolTipBase));
    EXPECT_EQ(toQColor(-26), QColor(Qt::black));
    EXPECT_EQ(toQColor(INT32_MIN), QColor(Qt::black));
}
