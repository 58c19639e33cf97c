// Copies one file into another in chunks of 20480 bytes, raising OnCopyFile
// after each chunk written, and letting window events run between chunks
// (a few rounds a second) so the window that owns the copy redraws and takes
// a Cancel click. A transfer speed of 1 to 4 waits a little before each
// chunk, so a long copy leaves the machine responsive; 5 (and 0, which
// becomes 5) never waits.
//
// The copy is written to a temporary file beside the destination and
// renamed over it only when complete: a failed copy leaves an earlier file
// of that name whole and no cut file behind. The temporary file is named as
// a save's copy (frame::CreateSaveCopy), so that one left by a copy that
// was killed is swept as theirs are.
#pragma once
#include <QString>
#include <functional>

class clsFileCopy {
 public:
  static constexpr qint64 kChunkSize = 20480;
  // Chunks handed to the kernel in one step when no wait comes between them:
  // about 8 MB, which the kernel copies as fast as a whole file in one call
  // (in 1 MB steps the copy took a tenth longer), while even a slow disk
  // still lets the window run a few rounds a second.
  static constexpr qint64 kChunksPerStep = 400;

  // Copies Source to Destination; returns when the copy has ended or
  // failed (HasError). Empty paths do nothing at all.
  void StartCopy();

  qint16 GetBufferSize() const { return transferSpeed_; }
  QString GetPercentComplete() const { return percentage_; }
  QString GetTimeElapsed() const { return elapsed_; }
  QString GetTransferRate() const { return transferRate_; }
  bool IsCopyingFile() const { return copying_; }
  bool HasError() const { return error_; }
  // Byte lengths are 64-bit: files of 2 GiB and more copy whole.
  qint64 GetProgressBarMax() const { return fileLength_; }
  qint64 GetProgressBarVal() const { return bytesRead_; }

  QString Destination() const { return destination_; }
  QString Source() const { return source_; }
  void setDestination(const QString& sDestination) { destination_ = sDestination; }
  void setSource(const QString& sSource) { source_ = sSource; }
  void setTransferSpeed(qint16 iSize) { transferSpeed_ = iSize; }

  // Raised after each chunk written: percentage, elapsed, remaining and
  // transfer-rate texts.
  std::function<void(QString sPercentage, QString sTimeElapse, QString sTimeRemaining, QString sTransferRate)>
      OnCopyFile;

  // The elapsed text of a number of seconds: minutes, ":" and two-digit
  // seconds (75 gives 1:15).
  static QString FormatTimeElapsed(double seconds);
  // The remaining text at `percent` after `elapsedSeconds` whole seconds:
  // hh:mm:ss, or "" at 0 %.
  static QString CalcTimeRemaining(qint64 elapsedSeconds, int percent);

 private:
  void copy();
  // Counts a chunk written, lets window events run and raises OnCopyFile.
  void ChunkWritten();
  void waitBySpeed() const;

  QString source_, destination_;
  qint16 transferSpeed_ = 0;
  qint64 fileLength_ = 0;
  qint64 bytesRead_ = 0;
  QString percentage_, elapsed_, remaining_, transferRate_;
  // The percent and whole seconds the texts above were made for.
  int textPercent_ = -1;
  qint64 textSeconds_ = -1;
  bool copying_ = false;
  bool error_ = false;
  double startTime_ = 0;
};
