#pragma once
// What a shared library built with hidden visibility (quorla_add_library(... HIDDEN))
// lets others use: every class and free function its headers declare, marked
//   class QUORLA_EXPORT UpdateLog { ... };   QUORLA_EXPORT QString skippedLine();
// Forgetting the mark makes whatever uses the name fail to link, never fail at run time.
#define QUORLA_EXPORT __attribute__((visibility("default")))
