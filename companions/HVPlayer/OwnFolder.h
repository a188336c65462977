#pragma once

#include <string>

// The folder this program lies in: its companions (the title copying program) lie beside it.
std::string ownFolder();
