// The run-time errors the controls raise when code asks them for something
// they cannot do, with the numbers and texts the error log shows.
#pragma once
#include <QString>

#include "platform/VbError.h"

namespace controls {

inline constexpr int kErrInvalidPropertyValue = 380;
inline constexpr int kErrInvalidArrayIndex = 381;
inline constexpr int kErrTextReadOnly = 383;

[[noreturn]] inline void RaiseInvalidPropertyValue() {
  throw platform::VbError(kErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
}
[[noreturn]] inline void RaiseInvalidArrayIndex() {
  throw platform::VbError(kErrInvalidArrayIndex, QStringLiteral("Invalid property array index"));
}

}  // namespace controls
