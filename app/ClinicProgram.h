#pragma once
// The desktop program: reads the options and the script (refusing bad ones
// before anything starts), sets up the writable directory, the random seed
// and the host stand-in, starts the game through its entry points as a
// phone's host does, runs the frames and, at the end, writes the state and
// the frame-time report.

class ClinicProgram {
public:
    // The process's exit status: 0 when everything asked for was done, 1 when
    // something could not be done (a shot or the state not written, the
    // --screen not built), 2 for a bad command line or script (an unknown
    // --screen too), 3 when no window could be opened.
    static int run(int argc, char** argv);
};
