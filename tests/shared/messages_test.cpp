/*
 * Checks that HostMessageText turns NUL bytes into '?', keeps a text of exactly MessageTextLimit
 * bytes, and cuts a longer one to that size ending in '\x85'.
 */
#include "shared/messages.h"

#include <gtest/gtest.h>

#include <string>

TEST(HostMessageText, ShowsNulBytesAndCutsLongTexts) {
  EXPECT_EQ(HostMessageText(std::string("Line 1 : A\0B (Problem: x)", 25)), "Line 1 : A?B (Problem: x)");
  const std::string fits(MessageTextLimit, 'x');
  EXPECT_EQ(HostMessageText(fits), fits);
  const std::string shown = HostMessageText(fits + "y");
  EXPECT_EQ(shown.size(), MessageTextLimit);
  EXPECT_EQ(shown, std::string(MessageTextLimit - 1, 'x') + '\x85');
}
