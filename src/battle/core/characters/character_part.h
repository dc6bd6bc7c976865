/// The roles of a fighting character: its animator, view, mover, ability and hit box. The object is pooled and each of
/// its lives has a new record, so a part is bound to a record at the spawn and lets go of it at the end.
#pragma once

#include "battle/core/units/unit_battle_interface.h"
#include "core/events/events.h"

namespace duskhold {

/// What a part takes up through `ListenUnit`, `ListenBattle` and `RunBound` ends with that binding, by itself.
class CharacterPart : public engine::Component {
public:
    void SetUnit(UnitPtr record);
    void RemoveUnit();
    bool IsBound() const { return bound; }

protected:
    /// Begins a life: reset all that the last one left.
    virtual void OnInit() {}
    virtual void OnRemoveUnit() {}

    /// The callback takes the event's payload, or nothing.
    template <class T, class Callback>
    void ListenUnit(engine::Event<T> event, Callback callback) {
        unit->Observer().Listen(event, &binding, std::move(callback));
    }
    template <class T, class Callback>
    void ListenBattle(engine::Event<T> event, Callback callback) {
        BattleBus().Listen(event, &binding, std::move(callback));
    }
    template <class T, class Part, class Base, class... Taken>
    void ListenUnit(engine::Event<T> event, Part* self, void (Base::*method)(Taken...)) {
        ListenUnit(event, [self, method](Taken... payload) { (self->*method)(payload...); });
    }
    template <class T, class Part, class Base, class... Taken>
    void ListenBattle(engine::Event<T> event, Part* self, void (Base::*method)(Taken...)) {
        ListenBattle(event, [self, method](Taken... payload) { (self->*method)(payload...); });
    }
    engine::Routine RunBound(engine::Task<> task) { return engine::Run(&binding, std::move(task)); }
    /// For anything else that is to end with this life.
    const engine::Tracked* Binding() const { return &binding; }

    /// Null before the first life; between lives it is the last one's.
    UnitPtr unit;

private:
    /// The role's own share of the binding, ahead of `OnInit`.
    virtual void OnBind() {}

    engine::Lifetime binding;
    bool bound = false;
};

class ICharacterAnim : public CharacterPart {
public:
    virtual void RunAnimationWithName(engine::Name state, float speed = 1) = 0;
    virtual UnitStatus GetStatus() const = 0;
};

class ICharacterView : public CharacterPart {};

class ICharacterMove : public CharacterPart {
public:
    virtual bool IsLuring() const { return false; }
    virtual bool IsEndDurationLure() const { return false; }

protected:
    /// The battle is won or lost.
    virtual void OnFinishGame() { isFinishGame = true; }

    bool isFinishGame = false;

private:
    void OnBind() final;
};

/// Binds the points that the character's frame has for it: where it is aimed at, where it strikes and where it casts.
class ICharacterAbility : public CharacterPart {
protected:
    engine::Object& Point(UnitView point) const { return unit->View().Transform(point); }

private:
    void OnBind() final;
};

/// The hit box by which others find the character. It sits beside the character's collider.
class ICharacterPhysic : public CharacterPart, public UnitHitBox {
public:
    void SetActiveCollider(bool on);
    UnitPtr GetUnitBattleInterface() const final { return IsBound() ? unit : nullptr; }

private:
    void OnBind() final { SetActiveCollider(true); }
};

} // namespace duskhold
