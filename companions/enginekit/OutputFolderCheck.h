#pragma once

#include <string>

// Whether an engine can make its output in the folder the output goes in, told before any engine
// runs: an engine that finds out itself names neither the folder nor why ("Cannot open dump
// file."), or only once it has read a title for minutes.
//
// Standard library and POSIX only: the companions build it too.

// "the output folder /media/disc cannot be written (Read-only file system)" when the folder of
// outputPath is missing, no folder, or cannot be written; empty when it takes files.
std::string outputFolderProblem(const std::string &outputPath);
