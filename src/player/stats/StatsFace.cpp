/*
 * Lays out two statistics panels on the main window's existing picture boxes: the play-history
 * panel, with its heading, date box and two-column day list, and the review panel, which is moved
 * onto the New Songs page and left hidden. BuildStatsFace runs the two builders. The builders
 * mostly position existing controls of frm; the only new controls are the labels that Text adds.
 */
#include "player/stats/StatsFace.h"

#include "platform/listview/ListViewWidget.h"
#include "player/panels/ConnectorRoom.h"
#include "player/window/Face.h"
#include "player/window/ListLook.h"
#include "player/window/frmPlayer.h"

namespace player::stats {
namespace {

// A line of the panel's own text.
void Text(QWidget* panel, const QString& text, double left, double top, double width, double points) {
  auto* label = new controls::Label(panel);
  label->setCaption(text);
  label->setFont(QStringLiteral("Tahoma"), points, true);
  label->setForeColor(face::kInk);
  label->setBackStyle(controls::vbTransparent);
  // The label's height follows its font size: 12 points gives 12 * 20 + 120 = 360, and 9 points
  // gives 300.
  label->Move(left, top, width, points * 20 + 120);
}

// Its column starts right of the connector that overlaps its left edge.
void BuildPlayHistoryPanel(frmPlayer& frm) {
  controls::PictureBox& panel = frm.picPLMenu()(119);
  panel.Move(panels::kMorePanelLeft, 85, 7860, 5745);
  // The "Date:" label is 900 - column wide, so it ends where the day box starts at 900 whatever
  // FirstColumn returns.
  const double column = panels::FirstColumn(panels::kMorePanelLeft);
  Text(&panel, QStringLiteral("Play History"), column, 105, 4000, 12);
  Text(&panel, QStringLiteral("Date:"), column, 615, 900 - column, 9);
  frm.cboSongInfo.Load(5, &panel).Move(900, 585, 2400, 315);
  controls::ListView& days = frm.lvwSongInfo(0);
  ListLook(days, QStringLiteral("lvwSongInfo"), 0);
  days.ColumnHeaders.Add(QStringLiteral("Num"), 900);
  days.ColumnHeaders.Add(QStringLiteral("Name"), 6300);
  // A width of 7710 - column keeps the day list's right edge at 7710 whichever column it starts
  // from.
  days.View(&panel)->Move(column, 1050, 7710 - column, 3855);
  frm.picPLMenu()(120).Move(column, 5040);
  frm.picPLMenu()(121).Move(6720, 5040);
}

// The review takes the New Songs list's place on its page.
void BuildReviewPanel(frmPlayer& frm) {
  controls::PictureBox& panel = frm.picPLMenu()(129);
  // The panel is reparented and hidden here; building it never shows it.
  panel.setParent(&frm.picPlaylists(9));
  panel.Move(2190, 1020, 8070, 3990);
  panel.hide();
  Text(&panel, QStringLiteral("These new songs have not been played for a while."), 165, 120, 7710, 9.75);
  Text(&panel, QStringLiteral("Which of them do you still want in 'New Songs'?"), 165, 450, 7710, 9.75);
  frm.lvwNewSongs(1).setVisible(true);
  // Each pair is a picPLMenu index and its left position; all five buttons share the top 3330.
  const int buttons[][2] = {{132, 105}, {133, 1140}, {134, 3525}, {131, 5910}, {130, 6960}};
  for (const auto& [index, left] : buttons) frm.picPLMenu()(index).Move(left, 3330);
}

}  // namespace

// The two builders touch disjoint controls, so their order does not change the result.
void BuildStatsFace(frmPlayer& frm) {
  BuildPlayHistoryPanel(frm);
  BuildReviewPanel(frm);
}

}  // namespace player::stats
