/*
 * Checks that an Hourglass shows the wait cursor while it lives, and that nested ones are all
 * undone when an exception unwinds them. It also checks that a cursor override set before it is
 * still in place after it ends.
 */
#include <QCursor>
#include <QGuiApplication>
#include <stdexcept>

#include "platform/Hourglass.h"
#include "support/VelmoraTest.h"

namespace {

class HourglassTest : public testing_support::VelmoraTest {};

TEST_F(HourglassTest, AlwaysRestoresTheCursorAndNests) {
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  try {
    platform::Hourglass outer;
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    {
      platform::Hourglass inner;
      throw std::runtime_error("a failing step");
    }
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
  { platform::Hourglass busy; }
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
  QGuiApplication::restoreOverrideCursor();
}

}  // namespace
