/// The handlers of one thing that a widget does: a click, a change of value.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/log.h"

namespace engine {

template <class... Arguments>
class Signal {
public:
    using Handler = std::function<void(Arguments...)>;

    /// An empty handler is left out.
    void Add(Handler handler) {
        if (handler)
            handlers.push_back(std::move(handler));
    }
    void Clear() { handlers.clear(); }

    /// Runs the handlers as they stood, in order. An exception ends only the one that threw it.
    void operator()(Arguments... arguments) const {
        for (const Handler& handler : std::vector(handlers))
            Log::Guarded("a widget's handler", [&] { handler(arguments...); });
    }

private:
    std::vector<Handler> handlers;
};

} // namespace engine
