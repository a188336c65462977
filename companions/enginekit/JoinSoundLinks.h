#pragma once

#include <cstddef>
#include <string>

// The links both companions that join parts into one file make of each part's sound in the join's
// graph, labelled "[aN]" for its concat: the part's sound beside its picture, or silence where the
// part has none, each as long as the part's picture.

// The filter that moves a part's sound by `later` seconds (earlier when negative), its time as
// short as asetpts reads it ("asetpts=PTS+0.04/TB"); empty when it does not move it.
std::string soundMove(double later);

// Part `index`'s sound, the first sound of input `input`: after `moves` (the filters that put it
// on the join's timeline; none when empty), kept on its times by aresample's `resample` options,
// then cut or padded with silence to `span` seconds.
std::string partSoundLink(std::size_t index, int input, const std::string &moves, const std::string &resample,
                          double span);

// Silence of `span` seconds at `rate` in `layout`, for part `index`, which has no sound.
std::string partSilenceLink(std::size_t index, int rate, const std::string &layout, double span);
