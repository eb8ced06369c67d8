/*
 * Each function here fills in one ready-made HumanoidLook: it starts from the struct's defaults,
 * overrides the fields that set this character apart and returns the result by value. Nothing is
 * shared between calls, so a caller may alter its copy before passing it to buildHumanoid. The
 * order of the assignments does not matter. A field left out keeps its default from Humanoid.h,
 * such as 1.8 m, 70 kg and the "Enemy" tag, so changing a default there also changes the looks
 * here that do not set that field.
 */
#include "content/characters/Looks.h"

namespace content::looks {

using eng::Color;

// Height, bulk and mass stay at the defaults, so this is the standard body in other clothes.
HumanoidLook manInSuit() {
    HumanoidLook l;
    l.name = "Man in suit";
    // The jacket and tie flags start out false, and setting a colour does not turn them on; the
    // flags and the colours have to be kept together.
    l.hasJacket = true;
    l.hasTie = true;
    l.jacket = Color::rgb(38, 42, 55);
    l.trousers = Color::rgb(34, 38, 50);
    l.shirt = Color::rgb(245, 245, 245);
    l.tie = Color::rgb(175, 20, 30);
    l.shoes = Color::rgb(20, 15, 12);
    l.belt = Color::rgb(20, 15, 12);
    l.hairColor = Color::rgb(55, 38, 25);
    l.accent = Color::rgb(200, 200, 205);
    return l;
}

HumanoidLook soldier() {
    HumanoidLook l;
    l.name = "Soldier";
    l.shirt = Color::rgb(88, 98, 60);
    l.jacket = Color::rgb(75, 84, 50);
    l.trousers = Color::rgb(80, 88, 55);
    l.shoes = Color::rgb(40, 32, 24);
    l.belt = Color::rgb(50, 45, 30);
    l.headwear = Headwear::ArmyHelmet;
    l.headwearColor = Color::rgb(70, 80, 48);
    l.hair = HairStyle::Short;
    l.backpack = true;
    l.hasGloves = true;
    l.gloves = Color::rgb(45, 40, 30);
    l.skin = Color::rgb(200, 150, 115);
    // Bulk and mass are separate fields and neither is worked out from the other, so a wider body
    // needs its weight raised by hand, here from 70 to 80 kg.
    l.bulk = 1.1f;
    l.totalMass = 80;
    return l;
}

// Keeps the Human style and the default height and mass; the ragged look comes from the torn flag,
// the short sleeves and the colours.
HumanoidLook zombie() {
    HumanoidLook l;
    l.name = "Zombie";
    l.skin = Color::rgb(130, 160, 110);
    l.shirt = Color::rgb(120, 105, 85);
    l.trousers = Color::rgb(60, 70, 90);
    l.shoes = Color::rgb(50, 40, 35);
    l.hairColor = Color::rgb(40, 45, 35);
    l.eyeColor = Color::rgb(200, 40, 20);
    l.lips = Color::rgb(60, 40, 40);
    l.longSleeves = false;
    l.torn = true;
    l.hair = HairStyle::Spiky;
    l.bulk = 0.95f;
    return l;
}

HumanoidLook police() {
    HumanoidLook l;
    l.name = "Police officer";
    l.shirt = Color::rgb(40, 60, 110);
    l.trousers = Color::rgb(25, 30, 55);
    l.shoes = Color::rgb(15, 15, 15);
    l.belt = Color::rgb(15, 15, 15);
    l.headwear = Headwear::PoliceCap;
    l.headwearColor = Color::rgb(25, 30, 60);
    l.accent = Color::rgb(235, 195, 60);
    l.badge = true;
    l.tie = Color::rgb(20, 20, 30);
    l.hairColor = Color::rgb(30, 25, 20);
    l.skin = Color::rgb(180, 125, 90);
    l.bulk = 1.05f;
    return l;
}

HumanoidLook alien() {
    HumanoidLook l;
    l.name = "Alien";
    l.style = BodyStyle::Alien;
    l.skin = Color::rgb(150, 185, 150);
    // The same values as the skin, with the cloth surface set to Skin below, so the torso reads as
    // bare. A new skin colour has to be copied here, and the slightly darker trousers and shoes
    // adjusted to suit.
    l.shirt = Color::rgb(150, 185, 150);
    l.trousers = Color::rgb(140, 175, 140);
    l.shoes = Color::rgb(120, 155, 120);
    l.belt = Color::rgb(90, 70, 140);
    l.accent = Color::rgb(170, 120, 230);
    l.clothSurface = Surface::Skin;
    l.hair = HairStyle::None;
    l.bigEyes = true;
    l.headSize = 1.45f;
    l.bulk = 0.78f;
    // Lengths also scale with height, so at 1.6 m the arms come to 1.12 * 1.6 / 1.8, about 1.0
    // times those of the default man. They look long only against the shorter body.
    l.armLength = 1.12f;
    l.height = 1.6f;
    l.totalMass = 55;
    return l;
}

HumanoidLook woman() {
    HumanoidLook l;
    l.name = "Woman";
    l.shirt = Color::rgb(200, 40, 70);
    l.trousers = Color::rgb(35, 35, 50);
    // The skirt leaves the legs bare below it, so the skin colour shows there as well as on the
    // arms, which the short sleeves uncover.
    l.skirt = true;
    l.shoes = Color::rgb(160, 20, 40);
    l.belt = Color::rgb(30, 25, 25);
    l.hair = HairStyle::Long;
    l.hairColor = Color::rgb(150, 95, 45);
    l.lips = Color::rgb(200, 40, 60);
    l.eyeColor = Color::rgb(70, 120, 70);
    l.skin = Color::rgb(235, 190, 160);
    l.longSleeves = false;
    l.height = 1.68f;
    l.bulk = 0.86f;
    l.totalMass = 58;
    return l;
}

HumanoidLook gorilla() {
    HumanoidLook l;
    l.name = "Gorilla";
    l.style = BodyStyle::Gorilla;
    // One constant feeds the shirt, trousers and hair, so the coat stays a single colour when it
    // is changed.
    const Color fur = Color::rgb(38, 34, 34);
    l.skin = Color::rgb(70, 62, 60);
    l.lips = Color::rgb(85, 75, 72);
    l.shirt = fur;
    l.trousers = fur;
    l.shoes = Color::rgb(60, 52, 50);
    l.hairColor = fur;
    l.clothSurface = Surface::Fur;
    l.hair = HairStyle::Short;
    l.bulk = 1.45f;
    // With the height factor 1.75 / 1.8 the arms end up about 1.26 times the default and the legs
    // about 0.76 times, which gives the long-armed, short-legged build.
    l.armLength = 1.3f;
    l.legLength = 0.78f;
    l.headSize = 1.15f;
    l.height = 1.75f;
    l.totalMass = 140;
    return l;
}

HumanoidLook knight() {
    HumanoidLook l;
    l.name = "Knight";
    const Color steel = Color::rgb(185, 190, 200);
    // Applies to the clothes only; skinSurface keeps its default, so the skin is not turned to
    // metal with the armour.
    l.clothSurface = Surface::Metal;
    l.shirt = steel;
    l.jacket = steel;
    l.trousers = steel;
    l.shoes = Color::rgb(150, 155, 165);
    l.belt = Color::rgb(80, 50, 30);
    l.hasGloves = true;
    l.gloves = Color::rgb(160, 165, 175);
    l.headwear = Headwear::KnightHelm;
    l.headwearColor = steel;
    // The tabard is drawn in the accent colour, so this red is what sets it off from the steel.
    l.accent = Color::rgb(170, 25, 30);
    l.tabard = true;
    l.bulk = 1.1f;
    l.totalMass = 95;
    return l;
}

HumanoidLook skeleton() {
    HumanoidLook l;
    l.name = "Skeleton";
    l.style = BodyStyle::Skeleton;
    l.skin = Color::rgb(235, 228, 205);
    // Style alone does not change the material; without this the bone colour would be paired with
    // the default Skin surface.
    l.skinSurface = Surface::Stone;
    l.hair = HairStyle::None;
    l.bulk = 0.9f;
    l.totalMass = 40;
    return l;
}

HumanoidLook clown() {
    HumanoidLook l;
    l.name = "Clown";
    l.skin = Color::rgb(250, 240, 235);
    l.shirt = Color::rgb(250, 200, 30);
    l.trousers = Color::rgb(40, 120, 220);
    l.shoes = Color::rgb(220, 30, 30);
    l.belt = Color::rgb(60, 180, 70);
    l.hair = HairStyle::Afro;
    l.hairColor = Color::rgb(240, 90, 20);
    l.lips = Color::rgb(220, 20, 30);
    l.redNose = true;
    l.hasGloves = true;
    l.gloves = Color::white();
    // Widens the torso and limbs only; the mass stays at the default 70 kg.
    l.bulk = 1.15f;
    return l;
}

HumanoidLook ninja() {
    HumanoidLook l;
    l.name = "Ninja";
    // Shared by the clothes, gloves and mask so that they match; the belt and accent are the red
    // contrast.
    const Color black = Color::rgb(25, 25, 30);
    l.shirt = black;
    l.trousers = black;
    l.shoes = Color::rgb(15, 15, 15);
    l.belt = Color::rgb(150, 20, 25);
    l.hasGloves = true;
    l.gloves = black;
    l.headwear = Headwear::Mask;
    l.headwearColor = black;
    l.accent = Color::rgb(190, 25, 30);
    l.hair = HairStyle::None;
    l.eyeColor = Color::rgb(40, 30, 20);
    l.bulk = 0.92f;
    return l;
}

HumanoidLook astronaut() {
    HumanoidLook l;
    l.name = "Astronaut";
    const Color suit = Color::rgb(235, 235, 230);
    l.shirt = suit;
    l.trousers = suit;
    l.shoes = Color::rgb(190, 190, 190);
    l.belt = Color::rgb(60, 90, 160);
    l.hasGloves = true;
    l.gloves = Color::rgb(210, 210, 205);
    l.headwear = Headwear::SpaceHelmet;
    l.headwearColor = Color::rgb(245, 245, 245);
    l.accent = Color::rgb(230, 170, 40);
    l.backpack = true;
    l.jacket = Color::rgb(215, 215, 210);
    l.bulk = 1.25f;
    l.totalMass = 90;
    return l;
}

HumanoidLook robot() {
    HumanoidLook l;
    l.name = "Robot";
    l.style = BodyStyle::Robot;
    const Color steel = Color::rgb(150, 160, 170);
    l.clothSurface = Surface::Metal;
    // Set along with clothSurface because the two are independent: with only one of them, either
    // the skin parts or the clothed parts would lose the metal finish.
    l.skinSurface = Surface::Metal;
    l.skin = Color::rgb(170, 178, 188);
    l.shirt = steel;
    l.trousers = Color::rgb(120, 128, 138);
    l.shoes = Color::rgb(70, 75, 80);
    l.gloves = Color::rgb(90, 95, 100);
    l.hasGloves = true;
    l.eyeColor = Color::rgb(80, 200, 255);
    l.accent = Color::rgb(240, 180, 40);
    l.hair = HairStyle::None;
    l.totalMass = 110;
    return l;
}

HumanoidLook chef() {
    HumanoidLook l;
    l.name = "Chef";
    l.shirt = Color::rgb(250, 250, 248);
    l.trousers = Color::rgb(70, 70, 75);
    l.shoes = Color::rgb(20, 20, 20);
    l.belt = Color::rgb(250, 250, 248);
    l.headwear = Headwear::ChefHat;
    l.headwearColor = Color::rgb(252, 252, 252);
    l.hairColor = Color::rgb(90, 60, 40);
    l.beard = true;
    l.tie = Color::rgb(200, 30, 30);
    l.bulk = 1.25f;
    l.totalMass = 90;
    return l;
}

HumanoidLook monster() {
    HumanoidLook l;
    l.name = "Monster";
    l.skin = Color::rgb(110, 60, 140);
    // Equal to the skin colour, so the torso and the bare arms read as one hide; change the two
    // together.
    l.shirt = Color::rgb(110, 60, 140);
    l.trousers = Color::rgb(60, 45, 35);
    l.shoes = Color::rgb(90, 50, 115);
    l.clothSurface = Surface::Fur;
    l.hair = HairStyle::Mohawk;
    l.hairColor = Color::rgb(240, 200, 30);
    l.eyeColor = Color::rgb(250, 210, 20);
    l.lips = Color::rgb(40, 10, 20);
    l.headwear = Headwear::Horns;
    l.headwearColor = Color::rgb(230, 220, 190);
    l.bulk = 1.35f;
    l.armLength = 1.2f;
    // Scales the other lengths too: the arms become 1.2 * 2.0 / 1.8, about 1.33 times the default.
    l.height = 2.0f;
    l.totalMass = 120;
    l.longSleeves = false;
    return l;
}

HumanoidLook hobgoblin() {
    HumanoidLook l;
    l.name = "Hobgoblin";
    l.style = BodyStyle::Blocky;
    l.skin = Color::rgb(190, 140, 100);
    l.shirt = Color::rgb(50, 160, 170);
    l.trousers = Color::rgb(60, 60, 150);
    l.shoes = Color::rgb(90, 90, 90);
    l.hairColor = Color::rgb(60, 40, 25);
    l.eyeColor = Color::rgb(80, 60, 140);
    l.lips = Color::rgb(120, 80, 60);
    l.hasGloves = true;
    // Equal to the skin, so the gloved hands look bare. The value is a copy, not a link, and must
    // follow any change of skin.
    l.gloves = Color::rgb(190, 140, 100);
    return l;
}

HumanoidLook bigTroll() {
    HumanoidLook l;
    l.name = "Big troll";
    l.skin = Color::rgb(120, 135, 95);
    l.shirt = Color::rgb(110, 80, 50);
    l.trousers = Color::rgb(95, 70, 45);
    l.shoes = Color::rgb(120, 135, 95);
    l.clothSurface = Surface::Fur;
    l.hair = HairStyle::None;
    l.beard = false;
    l.lips = Color::rgb(70, 50, 40);
    l.eyeColor = Color::rgb(220, 160, 20);
    l.longSleeves = false;
    l.bulk = 1.6f;
    l.armLength = 1.25f;
    // Below 1, yet the legs are still longer than the default man's, since the height factor 2.4 /
    // 1.8 brings them to about 1.13 times. The same factor takes the arms to about 1.67 and the
    // head to about 1.73.
    l.legLength = 0.85f;
    l.headSize = 1.3f;
    l.height = 2.4f;
    l.totalMass = 200;
    return l;
}

HumanoidLook earthTroll() {
    HumanoidLook l;
    l.name = "Earth troll";
    l.skin = Color::rgb(125, 100, 75);
    l.skinSurface = Surface::Stone;
    l.shirt = Color::rgb(105, 85, 65);
    l.trousers = Color::rgb(85, 70, 55);
    l.shoes = Color::rgb(100, 80, 60);
    // Skin and clothes are both Stone, so the whole figure shares one material and only the
    // colours tell the parts apart.
    l.clothSurface = Surface::Stone;
    l.hair = HairStyle::Spiky;
    l.hairColor = Color::rgb(70, 110, 50);
    l.eyeColor = Color::rgb(255, 130, 20);
    l.lips = Color::rgb(60, 45, 35);
    l.longSleeves = false;
    l.bulk = 1.5f;
    l.headSize = 1.2f;
    l.height = 2.1f;
    l.totalMass = 170;
    return l;
}

HumanoidLook crawler() {
    HumanoidLook l;
    l.name = "Crawler";
    l.skin = Color::rgb(200, 195, 180);
    l.shirt = Color::rgb(200, 195, 180);
    l.trousers = Color::rgb(60, 55, 50);
    l.shoes = Color::rgb(200, 195, 180);
    l.hair = HairStyle::None;
    l.eyeColor = Color::rgb(10, 10, 10);
    l.lips = Color::rgb(90, 20, 20);
    l.longSleeves = false;
    l.torn = true;
    l.bulk = 0.72f;
    // Height is left at 1.8 m, so these factors apply unscaled: arms 1.35 and legs 1.1 times the
    // default, on a body with 0.72 of the usual girth.
    l.armLength = 1.35f;
    l.legLength = 1.1f;
    l.totalMass = 45;
    return l;
}

HumanoidLook devil() {
    HumanoidLook l;
    l.name = "Devil";
    l.style = BodyStyle::Blocky;
    l.skin = Color::rgb(190, 30, 25);
    l.shirt = Color::rgb(170, 25, 20);
    l.trousers = Color::rgb(60, 15, 15);
    l.shoes = Color::rgb(30, 10, 10);
    l.hair = HairStyle::None;
    l.eyeColor = Color::rgb(250, 220, 30);
    l.lips = Color::rgb(40, 5, 5);
    l.headwear = Headwear::Horns;
    l.headwearColor = Color::rgb(30, 25, 25);
    l.hasGloves = true;
    // Repeats the skin colour so that the hands look bare; keep the two equal.
    l.gloves = Color::rgb(190, 30, 25);
    return l;
}

HumanoidLook greenElf() {
    HumanoidLook l;
    l.name = "Green elf";
    l.style = BodyStyle::Blocky;
    l.skin = Color::rgb(240, 200, 165);
    l.shirt = Color::rgb(40, 150, 50);
    l.trousers = Color::rgb(30, 100, 40);
    l.shoes = Color::rgb(90, 55, 25);
    l.hairColor = Color::rgb(230, 200, 90);
    l.eyeColor = Color::rgb(40, 120, 200);
    l.lips = Color::rgb(200, 110, 100);
    l.headwear = Headwear::Cap;
    l.headwearColor = Color::rgb(30, 120, 40);
    // Shrinks every length to 1.5 / 1.8, about 0.83 of the default, with no change of proportions.
    // Mass does not follow height, so it is lowered separately.
    l.height = 1.5f;
    l.totalMass = 50;
    l.hasGloves = true;
    l.gloves = Color::rgb(240, 200, 165);
    return l;
}

}  // namespace content::looks
