// The message ticker as the lower layers see it. The frame, the song and the
// list procedures queue messages for the DJ here; the main window's ticker
// takes them over once it exists (SetMessageSink). Until then they wait in a
// pending queue, which the ticker empties when it is installed.
#pragma once
#include <QString>
#include <functional>
#include <vector>

namespace frame {

// One queued ticker message.
struct MessageRow {
  QString Message;
  QString Type;      // "Simple" (the ticker), "Player1" or "Player2" (a deck's panel)
  bool Alignment;    // centred
  bool Clickable;
  QString SubType;   // "Crit" or "Basic"
  int Priority;
  int WaitTime;
  bool Blink;
};

void AddNewMessage(const QString& sMessage, const QString& sType, bool bAlignCenter, bool bclickable,
                   const QString& sSubType, int iPriority, int iWaitTime, bool bBlink);
// As AddNewMessage with "Simple", centred, not clickable, "Crit", priority 1, wait 5, no blink.
void AddNewBasicMessage(const QString& sMessage);

using MessageSink = std::function<void(const MessageRow&)>;
// Installs the ticker; pending messages are handed to it at once, oldest first.
void SetMessageSink(MessageSink sink);
// Messages queued while no ticker is installed (tests read them).
const std::vector<MessageRow>& PendingMessages();

}  // namespace frame
