// The file organiser's folder patterns, as the load reads them; the
// organiser's own issue brings the patterns' list and its built-in ones.
#pragma once

namespace player::organiser {

void LoadMoveSongOrganizers();

}  // namespace player::organiser
