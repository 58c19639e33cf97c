/*
 * Holds ticker messages in a pending queue until a sink is installed, after which each message
 * goes straight to the sink. SetMessageSink flushes the queue oldest first, and resetting program
 * state drops both the sink and the queue.
 */
#include "frame/Messages.h"

#include "platform/ProgramState.h"

namespace frame {
namespace {

MessageSink sink;
std::vector<MessageRow> pending;

const bool registered = platform::OnResetProgramState([] {
  sink = nullptr;
  pending.clear();
});

}  // namespace

void AddNewMessage(const QString& sMessage, const QString& sType, bool bAlignCenter, bool bclickable,
                   const QString& sSubType, int iPriority, int iWaitTime, bool bBlink) {
  MessageRow row{sMessage, sType, bAlignCenter, bclickable, sSubType, iPriority, iWaitTime, bBlink};
  if (sink)
    sink(row);
  else
    pending.push_back(std::move(row));
}

void AddNewBasicMessage(const QString& sMessage) {
  AddNewMessage(sMessage, QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, false);
}

void SetMessageSink(MessageSink newSink) {
  sink = std::move(newSink);
  // Clearing the sink keeps the queue, and later messages queue again.
  if (!sink) return;
  std::vector<MessageRow> queued;
  // Pending is emptied before the first delivery.
  queued.swap(pending);
  for (const MessageRow& row : queued) sink(row);
}

const std::vector<MessageRow>& PendingMessages() { return pending; }

}  // namespace frame
