// The fonts the windows were designed with ("Trebuchet MS", "Tahoma",
// "Impact", "MS Sans Serif", "Arial") are not installed on Linux; each maps
// to a free family (DejaVu or Liberation) of similar width. Text widths are
// always measured with the resulting QFont, never assumed.
#pragma once
#include <QFont>
#include <QString>

namespace controls {

// The installed family that stands in for `name`; a name without a stand-in
// is passed through (Qt then picks its own substitute).
QString FontFamilyFor(const QString& name);

// The font a control uses for `name` at `points` points, bold or not.
QFont VbFont(const QString& name, double points, bool bold = false);

}  // namespace controls
