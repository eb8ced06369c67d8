#pragma once

#include "content/characters/Humanoid.h"

// The cast's looks. Each is a recognisable character at a glance: a distinct silhouette
// (hair, headwear, proportions) and a distinct palette.
namespace content::looks {

HumanoidLook manInSuit();  // dark suit, white shirt, red tie
HumanoidLook soldier();    // olive fatigues, helmet, backpack, boots
HumanoidLook zombie();     // green-grey skin, torn shirt, wounds
HumanoidLook police();     // navy uniform, peaked cap, badge
HumanoidLook alien();      // grey-green, big head and black almond eyes
HumanoidLook woman();      // long hair, red top, skirt
HumanoidLook gorilla();    // black fur, long arms, short legs, broad chest
HumanoidLook knight();     // steel plate, helm with plume, red tabard with a cross
HumanoidLook skeleton();   // bones
HumanoidLook clown();      // bright clothes, afro, red nose
HumanoidLook ninja();      // black with a mask and a red headband
HumanoidLook astronaut();  // white suit, round helmet with gold visor, life-support pack
HumanoidLook robot();      // block-built grey metal with lit eyes
HumanoidLook chef();       // white coat and tall hat, checked trousers

// Creatures thrown from the camera: bigger, stranger, some block-built.
HumanoidLook monster();
HumanoidLook hobgoblin();  // block-built miner
HumanoidLook bigTroll();
HumanoidLook earthTroll();
HumanoidLook crawler();
HumanoidLook devil();     // block-built red with horns
HumanoidLook greenElf();  // block-built green with a cap

}  // namespace content::looks
