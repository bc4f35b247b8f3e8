#pragma once

#include "engine/record.h"

namespace tavrin {

// Every number that a bag can hold. Tables and saves hold the codes, so they never change.
// clang-format off
TAVRIN_ENUM(AttributeType,
    // Rules of a hero and his run.
    None = 100, BackPack = 200, StartScene = 210, CardRewardTimes = 220, MaxHandCard = 222,
    ConsumeCardsToGainEnergy = 230, ChangeCardToHeroSkill = 240, CopyPlayedCard = 241,
    PlayedCardCannotBeCopy = 242, ReverseMode = 260, PlayedCardToLibrary = 265, ShopNormalCardCost = 270,
    ShopPremiumCardCost = 271, ShopEpicCardCost = 272, ShopCardCostAdd = 273, NoBossReward = 280,
    NoStartBonus = 281, Burnout = 290, AutoPlayCardWhenBattleStart = 300, Inherent = 310,
    SinkToTheBottom = 311, Level = 900, Difficulty = 901, DeathRemoveBuffGetHP = 910,
    // Health.
    HealthPoint = 1000, HealthPointMax = 1001, HealthPointPrecent = 1002,
    // Run modifiers.
    EndlessTimes = 1109, EndlessMode = 1110, StartWith10Select = 1111, NoNormalCards = 1112,
    ShopDiscount = 1113, DoubleHeal = 1114, StartTurnWith3choose1 = 1115, MoreGoldAndShop = 1116,
    EnemyDamageHalved = 1117, UnableRetainEnergy = 1200, UnableRetainBlock = 1201,
    UnableUseHeroSkill = 1202, UnableGetDefCards = 1203, UnableGetArmCards = 1204,
    UnableGetSkillCards = 1205, UnableSeeEnemyHint = 1206, DeathAppearedEarlier = 1210,
    DeathUnblockableDamage = 1211, DestroyToDiscardCard = 1220, StartWithDoom = 1221, MoreElite = 1222,
    LibraryWillNotBeRestored = 1223,
    // Damage.
    PierceDamage = 2001, Damage = 2002, TakeDamage = 2003, Counterattack = 2010, DefensePower = 2999,
    // Defence, speed and energy.
    Defense = 3000, Dodge = 3001, CriticalHit = 3002, Speed = 3003, DeathAppearTurn = 3010,
    HeroSkillEnergy = 3090, Energy = 3100, CostEnergy = 3101,
    // How a card or a hit is shown.
    CostEnergyDisplayX = 3110, DescForSpecicalCase = 3120, PlayAnimation = 3130,
    PlayIneffectiveAnimation = 3132, DontPlayHitAnimation = 3140, FunnyState = 3150,
    // Cards lost to damage, and cards on the move.
    DamageToLibraryCard = 3200, DamageToHandCard = 3201, DiscardingCard = 3250, DestroyingCard = 3251,
    HandingCard = 3252, LibraryingCard = 3253, EquipingCard = 3254, DiscardingHandCard = 3255,
    NoneMovingCard = 3256, HandingBlockPlayCard = 3320,
    // Bookkeeping of plays and skills.
    Counter = 3700, AutoPlayCard = 3800, AutoDisCardWhenTurnEnd = 3801, IsBounceSkill = 3980,
    SkillFireAgain = 3990, WaitOptions = 3994, SkillTargetCount = 3996, SkillMultiplyDelay = 3997,
    LastSkillDamage = 3998, LastSkillTargetCount = 3999, PlayedCardCount = 4000, UsedEnergyCount = 4001,
    LastSkillPierceDamage = 4002, SkipSaveLastSkillDamage = 4010, TurnPass = 4110,
    // A buff's stack count, as the value of a SpecialValue entry.
    CurBuffTimesMultiAdd = 4887, CurBuffTimesToPercentAdd = 4888, CurBuffTimesSquare = 4889,
    CurBuffTimesDisplay = 4890, CurBuffTimes = 4899,
    // Counts of turns, units and cards.
    CurTurn = 4900, CurEnemyCount = 4901, CurTeammateCount = 4902, CurAllUnitCount = 4903,
    CurUnitCount = 4904, CurEnemyWithBlockCount = 4905, CurTargetCount = 5000, CurLibraryCardCount = 5001,
    CurDiscardCardCount = 5002, CurHandCardCount = 5003, CurEquipmentCount = 5004,
    CurLibraryCurseCardCount = 5005, CurHandAttackCardCount = 5006, CurLibraryDefenseCardCount = 5007,
    CurDiscardSkillCardCount = 5008, CurLibraryCurseCardCountDiv4 = 5009, CurAllPoisonCard = 5010,
    // Card choices.
    SelectCount = 5100, FreeSelect = 5101, ExceptCannotRandomCard = 5110, ExceptSelectedCard = 5120,
    // Where a card goes.
    DisplayToDestroy = 5180, ToPlay = 5199, ToDestroy = 5200, ToHand = 5201, ToLibrary = 5202,
    ToDiscard = 5203, ToEquip = 5204, ToSacrifice = 5205, ToPlayerDuplication1 = 5206,
    ToPlayerDuplication2 = 5207, AdvancedCardDiscardToLibrary = 5209, ToTheTop = 5210, ToTheBottom = 5220,
    // Copying and changing cards.
    CopyCard = 5300, ReplaceCard = 5400, ChangeCardToSelectCard = 5410, ChangeCardToSameType = 5420,
    ChangeCardToEpicCard = 5430,
    // Sides and turns.
    Vampire = 6000, VampireInfected = 6010, CampID = 7000, AIControl = 7001, ZoneID = 7002, Acted = 7100,
    ActAgain = 7200,
    // The top of the draw pile.
    LibraryTopIsCurse = 8000, LibraryTopIsAttack = 8001, LibraryTopIsDefense = 8002,
    LibraryTopIsSkill = 8003, LibraryTopIsEquip = 8004, ShowLibraryTop = 8100,
    // Prohibitions and afflictions.
    CannotRemove = 11800, CannotUseSelectTargetCard = 11890, CannotUseCard = 11899,
    CannotUnderDeathAttack = 11900, CannotSelect = 11901, CannotGetDebuf = 11902, CannotAct = 12000,
    CannotUseAttackCard = 12001, CannotUnderAttack = 12002, CannotDiscard = 12003, CannotDestory = 12004,
    CannotGainEnergyWhenTurnStart = 12005, CannotDrawCard = 12006, AttackFailed = 12007, Poisoning = 12010,
    Frozen = 12013,
    // Special actions.
    RemoveBuff = 12022, RemovedBuffTotalTimes = 12025, InheritBuff = 12050, InheritHP = 12060,
    InheritPosition = 12070, DoubleAttack = 12100, DoubleChoice = 12110, SameCard = 12200,
    SameCategoryCard = 12210, AOEAttack = 12400, DivideDamage = 12410, CurDivideDamageUnit = 12411,
    TargetDisappear = 12480, SummonDeath = 12550, NoDeath = 12600, TakeDeathAsTarget = 12700,
    // Flags for the screen and the turn loop.
    EquippedDoll = 13000, BuffFireMage = 13010, UpdateHandCard = 14000, UpdateLibraryCard = 14001,
    UpdateDiscardCard = 14002, CheckNoHandBeforeFireSkill = 14100, CheckNoHandAfterFireSkill = 14101,
    DonotShowPopup = 15000, FullHPWhenApplyBuff = 15100, HPBarNoAnimation = 15200, ShowHPBar = 15300,
    EventStatus = 15400,
    // Internal markers.
    End = 100000, TempCard = 100100, CheckBattleEndDelay = 100200, DeathHPState = 100300)
// clang-format on

}  // namespace tavrin
