// What the list views do on the window's ticks: one scroll step of the
// playlist info panel (display tick), the focus of the visible list (fast
// tick), and the search list's key handler that the fast tick's delayed
// search box runs.
#pragma once
#include "player/views/InfoPanel.h"
#include "player/views/ListEvents.h"
#include "player/views/PlaylistFocus.h"
