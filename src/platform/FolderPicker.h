// The folder picker of the Qt dialog service: Qt's file dialog choosing a
// folder. It opens on a folder that exists, names a new folder once however
// often Enter is pressed, and takes a typed folder that does not exist yet
// instead of refusing it with "Directory not found": as it is, for a caller
// that asks the DJ about making it (FolderChoice::ExistingOrNew), or made by
// the picker when the DJ chooses it (FolderChoice::ExistingOrMade).
#pragma once
#include <QFileDialog>

#include "platform/Dialogs.h"

class QPushButton;

namespace platform {

// The folder a picker opens on for `start`: that folder, else the nearest
// folder above it that exists. No start, or a relative one (a name such as
// "My Computer"), gives the home folder.
QString ExistingFolderFor(const QString& start);

class FolderPicker final : public QFileDialog {
 public:
  FolderPicker(const QString& title, const QString& startFolder, FolderChoice choice,
               const QString& instruction = {});

  // Shows the picker modally: the chosen folder ending in "/", or "" when
  // the DJ cancels.
  QString Pick();

 protected:
  void accept() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The typed folder, when the picker may take it and nothing is there yet.
  bool typedNewFolder() const;
  // Makes the typed folder; false, with the DJ told, when it cannot be made.
  bool makeTypedFolder();

  FolderChoice choice_;
  QPushButton* choose_ = nullptr;  // Qt's own accept button, where it has one
};

}  // namespace platform
