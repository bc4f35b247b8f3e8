#pragma once

#include "engine/record.h"

namespace tavrin {

// A command or outcome of the run. Each listener of EventManager::ResultEvent answers its own codes.
// clang-format off
TAVRIN_ENUM(ResultEvent,
    TranferPlayerToBoss = 0, Reward, RemoveCard, CopyCard, ReplaceCard, Shop, ShopWindow, DeathShop,
    DeathShopWindow, ChoosePath,
    RewardCurseCard = 10, RewardNormalCard, RewardAdvancedCard, RewardRarelyCard, RandomEliteEnemy,
    ReplaceAllCard, CopyAllCard, ShowJumpOver, BlackHole, CoinDouble,
    RemoveAnyCountCard = 20, ReplaceAnyCountCard, TranferNextLevel, MoveToChoosePath, TreasureOne,
    TreasureTwo, TreasureThree, TreasureFour, Turntable, SwordInStone,
    SwordDialogOne = 30, SwordDialogTwo, SwordDialogThree, SwordDialogFour, GhostFootFigure, PlayerMove,
    BattleStart, RewardCard, RewardCoin, NoReward,
    TurntableOver = 40, ShopOver, Question, MoveToTreasure, CaveEnd, ElvesRewardCoin, Treasury,
    TreasuryFight, PlantChoose, RemoveRandomCard,
    None = 50, Inherent, MoveDoubleToChoosePath, StartCurse, RevelationCurse, DeathDialogStart,
    DeathDialogEnd, DeleteSelectCard, RewardRandomCard, RemoveReflectAddChooseOne,
    RemoveReflectAddChooseTwo = 60, ReplaceAllCardByType, ChooseInFortyCards, ChooseInRarelyCards,
    RewardSelectCard, RemoveAndChooseInitialCards, NewGameReward, NewGameRewardZero, NewGameRewardOne,
    NewGameRewardTwo,
    NewGameRewardThree = 70, AppearNewGameReward, HiddenRoomReward, RemoveHalfCoin, StartAlter,
    TransferCard, TransferCoin, ChooseInTenAttackCards, ChooseInTenDefenseCards, ChooseInTenSkillCards,
    ChooseInTenEquipCards = 80, SmallInvest, TakeSmallInvest, BigInvest, TakeBigInvest, WishCard,
    ChooseCardAndRestart, Restart, RemoveAllAttackCards, RemoveAllDefenseCards,
    RemoveAllSkillCards = 90, RemoveAllEquipCards, RewardRandomShopCard, QuestionEventCoin, EventCoinDouble,
    RandomQuestion, HelpEventMonster, HelpEventRich, BeggarOne, BeggarTwo,
    BeggarThree = 100, BeggarFour, AnswerOne, AnswerTwo, AnswerThree, AnswerFour, AnswerFive, LargeCopy,
    StartWithTenSelect, BossSpecialReward,
    StartSpecialReward = 110, FarSmallInvest, FarBigInvest, ChoosePathAfterCardMove)
// clang-format on

}  // namespace tavrin
