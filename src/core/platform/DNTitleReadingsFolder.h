#pragma once

// Names to this process and every companion it starts the folder in which a DVD title's one
// reading is kept for the run (discrecords/DVDTitleReading.h): "title-readings" (mode 0700) in
// the run's private temporary folder, which goes with the run. Called once at start, before any
// thread (it sets an environment variable). Where the folder cannot be made the variable is
// removed, and every reader of a title reads the disc for itself. False then.
bool DNSetTitleReadingsFolder();
