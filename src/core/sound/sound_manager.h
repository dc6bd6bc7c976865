/// The music, the sounds of the interface, and the pulses that a device can give.
#pragma once

#include <string_view>

#include "engine/base/enum.h"

namespace duskhold {

/// A value's name is its clip's, under "Audio/Music/".
BOOST_DEFINE_ENUM_CLASS(MusicType, main, battle_day, battle_night, music_go_night)

/// A value's name is its clip's, under "Audio/SoundUI/".
enum class SoundUI {
    none = -1,
    sfx_ui_back,
    sfx_ui_buy,
    sfx_ui_card_equip,
    sfx_ui_card_upgrade,
    sfx_ui_claim,
    sfx_ui_confirm,
    sfx_ui_popup_close,
    sfx_ui_popup_open,
    sfx_ui_select,
    wheel_reward,
};
BOOST_DESCRIBE_ENUM(SoundUI, none, sfx_ui_back, sfx_ui_buy, sfx_ui_card_equip, sfx_ui_card_upgrade, sfx_ui_claim,
                    sfx_ui_confirm, sfx_ui_popup_close, sfx_ui_popup_open, sfx_ui_select, wheel_reward)

/// The moments at which a battle asks for a sound.
BOOST_DEFINE_ENUM_CLASS(SoundGamePlay, arrow_shoot_1, bite_16001, building_destroyed, click, coin_generate,
                        crossbow_shoot, die, flail_swing, gacha_grade_s, gacha_not_unique, gacha_not_unique2,
                        gacha_unique, hit_17001, lose, mount_43000_move, mount_43001_move, mount_43002_move,
                        mount_43004_move, npc_interact, shoot_13001, shoot_14001, slash, sword_clang, troop_21006_die,
                        unit_spawn, weapon_41000_passive, weapon_41002_active, weapon_41002_passive,
                        weapon_41003_passive, weapon_41004_passive, weapon_41005_passive, weapon_41001_perk1)

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

namespace SoundManager {

/// Makes the sources, at the saved volumes. Any other call does so too when they are missing.
void Initialize();
void UpdateVolumes(float sound, float music);

/// Changes the music through half a second of fading each way. While the music is muted nothing changes.
void Play(MusicType music, bool isLoop = true);
void StopMusic();

void Play(SoundUI sound);
/// By the clip's name.
void Play(std::string_view sound);
/// Battles are played to their music alone: these requests make no sound.
inline void Play(SoundGamePlay) {}

void DoTaptic(HapticType type);

} // namespace SoundManager
} // namespace duskhold
