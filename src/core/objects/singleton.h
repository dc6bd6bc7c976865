/// A component of which there is one, reached through its class.
#pragma once

#include <string>
#include <typeinfo>

#include <boost/core/demangle.hpp>

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace duskhold {

/// How long the object of a singleton that was made on demand lasts.
enum class Lasts { Scene, Application };

/// `T` is the class that derives from this. One that a scene builds is found there, and lasts as long as its object.
template <class T, Lasts Span = Lasts::Application>
class SingletonBehaviour : public engine::Component {
public:
    /// Null when there is none. Use this one while a scene or the application is being torn down.
    static engine::Ref<T> Existing() {
        if (instance)
            return instance;
        const auto all = engine::Scene::FindAll<T>();
        if (all.size() > 1)
            engine::Log::Warning(Tag() + " There should never be more than one SingletonBehaviour of type " +
                                 QualifiedName() + " in the scene, but " + std::to_string(all.size()) +
                                 " were found. The first instance found will be used, and all others will be "
                                 "destroyed.");
        for (std::size_t extra = 1; extra < all.size(); ++extra)
            all[extra]->Remove();
        return instance = all.empty() ? engine::Ref<T>() : all.front();
    }

    /// Makes it on an object of its own when there is none.
    static T& Instance() {
        if (!Existing()) {
            engine::Log::Info(Tag() + " An instance is needed in the scene and no existing instances were found, so a "
                                      "new instance will be created.");
            engine::Object& object = engine::Scene::Create("(SingletonBehaviour)" + ClassName(),
                                                           [](engine::Object& made) { instance = made.Add<T>(); });
            if (Span == Lasts::Application)
                object.MakePersistent();
        }
        return *instance;
    }

private:
    static std::string QualifiedName() { return boost::core::demangle(typeid(T).name()); }
    static std::string ClassName() {
        const std::string qualified = QualifiedName();
        return qualified.substr(qualified.rfind(':') + 1);
    }
    static std::string Tag() { return "[SingletonBehaviour<" + QualifiedName() + ">]"; }

    static inline engine::Ref<T> instance;
};

} // namespace duskhold
