#pragma once

#include <string>
#include <vector>

class DvdTitleSpan;

// Where each of the title's sound streams has its first frame at or after cutTime (seconds on the
// copy's clock), read from the copy's own data about the cut with libavformat's program stream
// reader, as ffmpeg reads it: a copy of the sound from the cut on starts there. -1 for a stream
// not found near the cut.
// The bits a second of each stream (0 where not known) go to bitRates, where the frame before the
// first starts (the one cutTime falls in; -1 when none) to framesBefore. why gets the reason when
// libavformat cannot be loaded.
std::vector<double> soundCutTimes(DvdTitleSpan &title, double cutTime, const std::vector<int> &streamIds,
                                  std::vector<long> *bitRates, std::vector<double> *framesBefore, std::string *why);
