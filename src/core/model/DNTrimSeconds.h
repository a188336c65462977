#pragma once

class DNBaseEditSetting;

// Whole seconds of a trim point: the point is stored as a fraction of the item's length, in
// single precision, so a whole second comes back a little under or over itself once multiplied
// out (9 s of a 20 s title gives 8.99999). Cut down as it is, that would lose a second; the
// fraction's own rounding is allowed for, so the point's whole seconds come back whole for every
// point of every length. The media list's rows, the progress sheet, the editor and the builders
// all read a trim through these, so what the windows show is what the engine is asked to cut.
int DNTrimPointSeconds(double length, float fraction);

// The whole seconds a trim keeps of an item: from its start point to its end point, each by the
// rule above; the whole item (0 to its length's whole seconds) when the setting trims nothing.
struct DNTrimSpan
{
    int start = 0;
    int end = 0;
    // The part's length; nothing when the end lies before the start.
    int seconds() const { return end > start ? end - start : 0; }
};

DNTrimSpan DNTrimmedSpan(double length, const DNBaseEditSetting *setting);
