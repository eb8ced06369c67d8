# The clip player, the animator's look-at and the system that drives them, on the core alone.
sandbox_test(anim_tests DIRS engine/anim LIBS engine_anim)
