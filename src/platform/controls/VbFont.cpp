#include "platform/controls/VbFont.h"

#include <QHash>

namespace controls {

QString FontFamilyFor(const QString& name) {
  static const QHash<QString, QString> standIns = {
      // Trebuchet MS is a narrow face: DejaVu Sans would run its texts a
      // sixth wider than designed (a deck's "  Drag Song Here" would not
      // fit its strip); the condensed cut keeps them to their width.
      {QStringLiteral("trebuchet ms"), QStringLiteral("DejaVu Sans Condensed")},
      {QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans")},
      {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
      {QStringLiteral("impact"), QStringLiteral("DejaVu Sans Condensed")},
      {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
  };
  return standIns.value(name.trimmed().toLower(), name);
}

QFont VbFont(const QString& name, double points, bool bold) {
  const QString family = FontFamilyFor(name);
  QFont font(family);
  font.setPointSizeF(points > 0 ? points : 8.0);
  // Impact is a heavy face; its condensed stand-in is drawn bold to match.
  font.setBold(bold || name.trimmed().compare(QLatin1String("impact"), Qt::CaseInsensitive) == 0);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace controls
