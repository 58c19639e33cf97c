// The one error type of the program: a number and a description, as the
// error log shows them. Trapping procedures catch it (see frame/Trap.h).
#pragma once
#include <QString>
#include <exception>
#include <string>

namespace platform {

// The run-time error numbers the program raises and reports.
enum VbErrorNumber : int {
  vbErrInvalidCall = 5,
  vbErrOverflow = 6,
  vbErrOutOfMemory = 7,
  vbErrSubscript = 9,
  vbErrTypeMismatch = 13,
  vbErrBadFileName = 52,
  vbErrFileNotFound = 53,
  vbErrFileAlreadyOpen = 55,
  vbErrDeviceIO = 57,
  vbErrFileExists = 58,
  vbErrDiskFull = 61,
  vbErrInputPastEnd = 62,
  vbErrPermissionDenied = 70,
  vbErrPathFileAccess = 75,
  vbErrPathNotFound = 76,
  vbErrObjectNotSet = 91,
};

class VbError : public std::exception {
 public:
  VbError(int number, QString description, QString source = QStringLiteral("Velmora"))
      : Number(number), Description(std::move(description)), Source(std::move(source)),
        what_(Description.toStdString()) {}

  const char* what() const noexcept override { return what_.c_str(); }

  int Number;
  QString Description;
  QString Source;
  int Line = 0;
  // The help page that tells about the error and the place in it (see
  // HelpPage in MsgBoxHelp.h); none when empty and 0.
  QString HelpFile;
  long HelpContext = 0;

 private:
  std::string what_;
};

}  // namespace platform
