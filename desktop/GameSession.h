#pragma once

#include "desktop/DesktopNativeSide.h"
#include "desktop/Options.h"
#include "engine/runtime/Runtime.h"

#include <functional>

namespace Desktop {

/// The game, started on the desktop's native side. The front end runs its frames; destroying it is the orderly quit.
class GameSession {
public:
    /// What the front end owns, and keeps alive for longer than the session.
    struct Devices {
        Engine::Clock& clock;
        Engine::KeyValueStore& store;
        Engine::Display* display = nullptr;
        Engine::AudioDevice* audio = nullptr;
        std::vector<std::string> assetFolders; ///< Their files hide the shipped ones.
    };

    /// How the front end's window keeps time, and why it asked to quit.
    struct Pacing {
        std::function<void(int framesPerSecond)> wait; ///< Until the next frame is due.
        std::function<int()> quitSignal;               ///< That which asked for the last quit; 0 for the window.
    };

    /// Starts the engine and loads the first scene. Throws when that, or every font, is missing or faulty.
    GameSession(const Options& options, const Devices& devices);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Runs frames until the game quits, then the orderly quit. Gives the status for the process to end with: a failure
    /// when progress was lost, which it tells on the terminal.
    int Play(const Pacing& pacing);

    Engine::Runtime& runtime() { return _runtime; }

private:
    /// Puts the language of the command line in place of the simulation's, as soon as the framework has chosen one.
    void ChooseLanguage();

    std::string _language; ///< Given on the command line to a simulation; empty otherwise.
    DesktopNativeSide _nativeSide;
    Engine::Runtime _runtime;
};

} // namespace Desktop
