#pragma once

// Run by the suite, which names its test home in TALVANE_TEST_HOME, a test program takes a fresh
// folder of its own beneath it and makes it the home, settings, data, cache and state folders of
// itself and of every process it starts, so tests running side by side never share a settings
// file, a log or a list, and none finds what an earlier run left there. The folder goes when the
// program ends (settings Qt writes back after the exit handlers stay, inside the build). A folder
// the test program set for itself before main() (a static of its own) stays its own. Called at the
// start of main(), before any thread (it sets environment variables). Run by hand, without that
// name, a test program takes its folder beneath the temporary folder the same way: never the home,
// settings or log of whoever ran it. False where the folder could not be made (the reason is
// printed).
namespace testsupport {
bool takeOwnTestHome();
} // namespace testsupport
