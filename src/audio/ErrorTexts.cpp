// The engines' error texts. The three tables differ only in codes 1 and 2,
// which name the engine copy ("FSOUND", "FSOUND2", "FSOUND3").
#include "audio/Engines.h"

namespace {

// Maps an engine error code to its message. QString::arg fills both %1 markers with the engine
// name, so code 1 for "FSOUND2" reads "Cannot call this command after FSOUND2_Init.  Call
// FSOUND2_Close first."
QString errorText(qint32 code, const QString& engine) {
  switch (code) {
    case 0: return QStringLiteral("No errors");
    case 1: return QStringLiteral("Cannot call this command after %1_Init.  Call %1_Close first.").arg(engine);
    // Code 2 takes the prefix once: for the headphones engine it reads "This command failed
    // because FSOUND3_Init was not called".
    case 2: return QStringLiteral("This command failed because %1_Init was not called").arg(engine);
    case 3: return QStringLiteral("Error initializing output device.");
    case 4: return QStringLiteral("The output device is already in use and cannot be reused.");
    case 5: return QStringLiteral("Playing the sound failed.");
    case 6: return QStringLiteral("Soundcard does not support the features needed for this soundsystem (16bit stereo output)");
    case 7: return QStringLiteral("Error setting cooperative level for hardware.");
    case 8: return QStringLiteral("Error creating hardware sound buffer.");
    case 9: return QStringLiteral("File not found");
    case 10: return QStringLiteral("Unknown file format");
    case 11: return QStringLiteral("Error loading file");
    case 12: return QStringLiteral("Not enough memory ");
    case 13: return QStringLiteral("The version number of this file format is not supported");
    case 14: return QStringLiteral("An invalid parameter was passed to this function");
    case 15: return QStringLiteral("Tried to use an EAX command on a non EAX enabled channel or output.");
    case 16: return QStringLiteral("Failed to allocate a new channel");
    case 17: return QStringLiteral("Recording is not supported on this machine");
    case 18: return QStringLiteral("Required Mediaplayer codec is not installed");
    case 19: return QStringLiteral("An error occured trying to open the specified CD device");
    // Negative codes and codes above 19 all land here.
    default: return QStringLiteral("Unknown error");
  }
}

}  // namespace

// Each namespace passes its own prefix. Only codes 1 and 2 show it, so every other code gives the
// same text from all three functions.
QString modFMod::FModErrorText(qint32 code) { return errorText(code, QStringLiteral("FSOUND")); }
QString modFMod2::FModErrorText(qint32 code) { return errorText(code, QStringLiteral("FSOUND2")); }
QString modFMod3::FModErrorText(qint32 code) { return errorText(code, QStringLiteral("FSOUND3")); }
