/*
 * Holds the genre names in one list whose index is the genre number, and translates between
 * numbers and names, with "Unknown" and 255 as the fallbacks.
 */
#include "songs/Genres.h"

namespace songs {

const QStringList& GenreNames() {
  // A function-local static is built once, on the first call, by splitting the text at each "|";
  // every later call returns that same list, so GenreName and GenreNumber never rebuild it.
  static const QStringList names = QStringLiteral(
      "Blues|Classic Rock|Country|Dance|Disco|Funk|Grunge|Hip-Hop|Jazz|Metal|New Age|Oldies|Other|Pop|R&B|"
      "Rap|Reggae|Rock|Techno|Industrial|Alternative|Ska|Death Metal|Pranks|Soundtrack|Euro-Techno|Ambient|"
      "Trip Hop|Vocal|Jazz+Funk|Fusion|Trance|Classical|Instrumental|Acid|House|Game|Sound Clip|Gospel|Noise|"
      "Alt. Rock|Bass|Soul|Punk|Space|Meditative|Instrumental Pop|Instrumental Rock|Ethnic|Gothic|Darkwave|"
      "Techno-Industrial|Electronic|Pop-Folk|Eurodance|Dream|Southern Rock|Comedy|Cult|Gangsta Rap|Top 40|"
      "Christian Rap|Pop/Punk|Jungle|Native American|Cabaret|New Wave|Phychedelic|Rave|Showtunes|Trailer|"
      "Lo-Fi|Tribal|Acid Punk|Acid Jazz|Polka|Retro|Musical|Rock & Roll|Hard Rock|Folk|Folk/Rock|"
      "National Folk|Swing|Fast-Fusion|Bebob|Latin|Revival|Celtic|Blue Grass|Avantegarde|Gothic Rock|"
      "Progressive Rock|Psychedelic Rock|Symphonic Rock|Slow Rock|Big Band|Chorus|Easy Listening|Acoustic|"
      "Humour|Speech|Chanson|Opera|Chamber Music|Sonata|Symphony|Booty Bass|Primus|Porn Groove|Satire|"
      "Slow Jam|Club|Tango|Samba|Folklore|Ballad|power Ballad|Rhythmic Soul|Freestyle|Duet|Punk Rock|"
      "Drum Solo|A Capella|Euro-House|Dance Hall|Goa|Drum & Bass|Club-House|Hardcore|Terror|indie|Brit Pop|"
      "Negerpunk|Polsk Punk|Beat|Christian Gangsta Rap|Heavy Metal|Black Metal|Crossover|"
      "Comteporary Christian|Christian Rock|Merengue|Salsa|Trash Metal|Anime|JPop|Synth Pop|Beach Music|"
      "Waltz|Country Waltz|80s Dance|90s Dance|Urban|Misc|Mixed|Various|Reggaeton|Classic Country")
                                       .split(QChar('|'));
  return names;
}

QString GenreName(int number) {
  const QStringList& names = GenreNames();
  // Negative numbers fall outside the range too: GenreName(0) gives "Blues", while GenreName(-1)
  // gives "Unknown".
  return number >= 0 && number < names.size() ? names[number] : QStringLiteral("Unknown");
}

int GenreNumber(const QString& name) {
  // indexOf compares exactly and returns the first match, so GenreNumber("Rock") finds its entry
  // but GenreNumber("rock") finds none and gives 255.
  const qsizetype at = GenreNames().indexOf(name);
  return at < 0 ? 255 : static_cast<int>(at);
}

}  // namespace songs
