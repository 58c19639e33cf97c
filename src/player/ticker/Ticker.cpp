#include "player/ticker/Ticker.h"

#include "frame/Messages.h"
#include "player/window/frmPlayer.h"

namespace player::ticker {

void InstallTicker(frmPlayer& frm) {
  frame::SetMessageSink([&frm](const frame::MessageRow& row) {
    if (row.Type != u"Simple") return;  // a deck's own messages belong to its panel
    frm.lblMessage->setCaption(QString(row.Message).replace(QChar('\n'), QChar(' ')));
    frm.bNoMessage = false;
  });
}

void RemoveTicker(frmPlayer&) { frame::SetMessageSink(nullptr); }

void TurnOffPlayerMessages(frmPlayer& frm) {
  frm.bScrollMessage = false;
  frm.bNoMessage = true;
  frm.lblMessage->setCaption({});
}

void LoadRandomMessageList(frmPlayer&) {}

}  // namespace player::ticker
