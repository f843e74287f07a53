#pragma once

// The built-in pictures and cursors, compiled into the program:
//   :/images/author.jpg              64 x 64, the author picture
//   :/images/attack.jpg, armour.jpg  35 x 35, the attack and armour icons
//   :/images/skilllist-portrait.jpg  64 x 64, the skill list window's portrait
//   :/images/spell1.jpg ... spell10.jpg  64 x 64, the skill list window's spells
//   :/images/app-icon.png            256 x 256, the program's icon
//   :/cursors/curCR.png              32 x 32, general pointer, hot spot (2, 2)
//   :/cursors/curHD.png              32 x 32, pointer over clickable things, hot spot (7, 3)
// They live in a static library, so the program calls this once, before it uses
// any of them, to register them with Qt's resource system.
void initVexaResources();
