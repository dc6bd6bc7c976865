/// The application: it turns the passing of time into logic frames, draws at the display's rate, and keeps the
/// preference store in step with the frames.
#pragma once

namespace engine::Application {

/// Ends the game when this frame is over.
void Quit();
bool IsQuitting();

/// Logic always runs at 120 frames a second; this caps the drawing.
void SetTargetFrameRate(int framesPerSecond);

/// Whether frames go on while the application is paused. At first they do not.
void SetRunInBackground(bool run);

// The rest is for main() and for tests, which step the frames themselves.

/// Runs in the window, in real time, until the game quits or the window is closed.
void Run();

/// Goes back on `Quit`.
void CancelQuit();

/// One logic frame, and the commit of what it saved. A virtual wall clock moves along with it.
void Step();

/// Losing the focus is a pause. Components hear of each change, and what they save then is committed at once.
void SetPaused(bool paused);

/// A pause, a quit, and the last commit. Answers whether the progress reached the disk.
bool ShutDown();

/// Shares real time out in logic frames. After a stall the game slows down rather than racing to catch up.
class FramePacer {
public:
    static constexpr int MostFramesAtOnce = 12;

    /// How many frames are due, now that `seconds` more have passed.
    int FramesAfter(double seconds);

private:
    double owed = 0; ///< In frames.
};

} // namespace engine::Application
