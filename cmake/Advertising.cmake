# What the advertising service knows this game and its four reward buttons by.
set(SOULSTRIDE_AD_GAME_ID "0" CACHE STRING "The game's identifier at the advertising service")
set(SOULSTRIDE_AD_PLACEMENTS "OfflineReward;CraftingBoost;EquipmentReroll;Reanimation" CACHE STRING
    "The placements of the doubled offline reward, the crafting boost, the reroll and the free reanimation")

list(JOIN SOULSTRIDE_AD_PLACEMENTS "\",\"" placements)
set_source_files_properties(src/core/ads/AdController.cpp src/core/ads/AdLoader.cpp PROPERTIES COMPILE_DEFINITIONS
    "SOULSTRIDE_AD_GAME_ID=\"${SOULSTRIDE_AD_GAME_ID}\";SOULSTRIDE_AD_PLACEMENTS=\"${placements}\"")
