#pragma once

#include <string>
#include <vector>

// Where each chapter of the title starts (seconds of the title, one a line), written beside path
// and renamed to it once whole: a reader that finds the file takes it for every chapter of the
// title, so one cut short (a full disk) never carries its name. False with errno when it cannot be
// written; nothing is left then.
bool writeChapterStarts(const std::string &path, const std::vector<double> &starts);
