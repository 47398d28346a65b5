#pragma once
// How deep handlers nest inside the event runs of sounds, and the bound on it. Every sound lets
// pending events run, so a click given while a handler's sound plays is handled inside that
// handler. One such level is how the program works (a letter chosen while another letter is
// spoken); but a child hammering a button would otherwise nest one handler in the next without
// end, each with its sounds still to come. So while a handler that was itself started inside a
// sound's event run lets events run, new clicks and key presses for the program's windows are
// dropped. A modal dialog opened meanwhile runs a loop of its own and takes input as usual.

// Marks one event run of a sound for as long as it lives.
class SoundEventRun {
public:
    SoundEventRun();
    ~SoundEventRun();
    SoundEventRun(const SoundEventRun&) = delete;
    SoundEventRun& operator=(const SoundEventRun&) = delete;
};

// How many event runs of sounds are on the stack now (0 when none).
int SoundNestingDepth();

// How many event runs of sounds may be on the stack, within one event loop, while user input is
// still handled.
constexpr int MaxSoundEventRunsTakingInput = 1;
