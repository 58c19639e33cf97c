/*
 * Registers the mixer's picture rows in the shared picture tables, each row giving a number, a
 * size in pixels, a symbol to draw and a value.
 */
#include "player/mixer/MixerPictures.h"

#include "platform/pictures/PictureTable.h"
#include "player/window/Pictures.h"

namespace player::mixer {
namespace {

pictures::PictureRow Row(int number, QSize size, pictures::Symbol glyph, int value = 0) {
  return {.Number = number, .Size = size, .Glyph = glyph, .Caption = {}, .Pressed = false, .Value = value, .Steps = 0};
}

}  // namespace

void RegisterMixerPictures() {
  using pictures::Symbol;
  // The crossfader's track differs from the two pitch tracks only in its size and a value of 1.
  pictures::AddRows(QString::fromLatin1(kMixerTracks), {Row(1, {57, 116}, Symbol::FaderTrack, 0),
                                                        Row(2, {51, 116}, Symbol::FaderTrack, 0),
                                                        Row(3, {111, 38}, Symbol::FaderTrack, 1)});
  pictures::AddRows(QString::fromLatin1(kKnobs),
                    {Row(1, {46, 13}, Symbol::FaderKnob), Row(2, {13, 38}, Symbol::FaderKnob)});
  pictures::AddRows(QStringLiteral("imgTimerPics"),
                    {Row(67, {10, 8}, Symbol::Marker, 0), Row(68, {10, 8}, Symbol::Marker, 1)});
  std::vector<pictures::PictureRow> volume;
  // Eleven knob rows, numbered 1 to 11 with values 0 to 10, each marked as one of 11 steps.
  for (int step = 0; step < 11; ++step) {
    pictures::PictureRow knob = Row(step + 1, {107, 127}, Symbol::LevelKnob, step);
    knob.Steps = 11;
    volume.push_back(knob);
  }
  for (int tab = 0; tab < 4; ++tab) volume.push_back(Row(12 + tab, {163, 141}, Symbol::VolumePanel, tab));
  pictures::AddRows(QStringLiteral("imgVolume"), volume);
}

}  // namespace player::mixer
