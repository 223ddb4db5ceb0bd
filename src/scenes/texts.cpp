// The localisation data of the keyed labels: one row a key, one column a language, in the CSV
// form the localisation service reads. The languages are the twelve the menu sets from the
// device's language; an empty cell shows the English text.
#include "scenes/texts.h"

namespace scenes {

std::string_view TextsCsv() {
  return R"texts(KEY,English,Portuguese,Spanish,French,German,Russian,Italian,Chinese,Japanese,Korean,Turkish,Arabic
info_Sumos,Push the others out of the ring. The last one standing takes the round; three rounds win.
info_Run,Run along the course and flip between floor and ceiling to pass the blocks. Do not fall behind!
info_Combat,Shoot the others in the walled arena. Three lives each; the last one standing wins.
info_PushCars,Tap to push your car down your lane. The first car over the line wins.
info_Tanks,Drive your tank and shoot the others. The last tank standing wins.
info_Reflex,"Tap when the good fish leaps, never when the bad one does. The best score wins."
info_Racing,Race your car through the gates in order. The first to finish the laps wins.
info_Soccer,Run into the ball to kick it into the goal. The most goals win.
info_Steal,Fetch the money from the bag and carry it across the road to your boat. Mind the cars!
info_Chicken,"Catch a chicken and bring it to your pen, one at a time."
info_KnockOut,Rocks fly across the ring. Stay inside: the last one in the ring wins.
info_RunAway,Run from the rocks thrown across the ring. The last one standing wins.
info_WarShips,Sail your ship round the bay and fire your cannon. The last ship afloat wins.
info_MotoCross,Ride through the gates in order and finish the laps first.
info_Basketball,Grab a ball and score it in your basket. The most baskets win.
info_MonsterTrucks,One lap round the gates in a monster truck. Keep clear of the chainsaws!
info_Street,Cross the busy roads and board the bus first.
info_Camping,Pick up firewood and carry it to your fire. The biggest fire wins.
info_WreckedShip,"Fly your helicopter to the wreck, rescue a survivor and bring it to a boat."
info_Parking,Park in the open spot before the others do.
info_Seed,Walk over the seeds to plant them. The most plants win.
info_ShootingRange,"Shoot the moving targets in your lane. The farther the target, the more points."
info_Taxi,Pick up a passenger and drive it to your drop point.
info_PopABalloon,Pop as many balloons as you can before the clock runs out.
info_PumpUp,Tap to pump up your balloon. The first to burst it wins.
info_Hockey,Run into the puck to shoot it into the goal. The most goals win.
info_GiftPack,Grab the gift pack and keep it: you score while you carry it. Mind the cars!
info_Derby,Ram your wrecks into the chainsaws. The first to burst seven wins.
info_Restaurant,Bring your chef the meal it orders before its patience runs out.
info_PullTheRope,Tap to pull the rope. Pull the other side over the middle to win.
info_Tractor,Drive your tractor through the field and harvest the most plants.
info_ZombieRun,Run from the zombies. The last one not caught wins.
info_JumpUp,Tap to jump over the obstacles. The last one standing wins.
info_PartyAdventure,"A board game: roll the dice, move round the board, collect keys and win the trophy. A minigame follows every round."
info_title,HOW TO PLAY
quit_message,Press Back again to quit
button_cancel,CANCEL
button_reset,RESET
championship_title,CHAMPIONSHIP
championship_random,3 RANDOM GAMES
championship_randomHint,Three games drawn for you; the points of all three count.
championship_chosen,5 CHOSEN GAMES
championship_chosenHint,Pick five games on the carousel in the order you want to play them.
championship_randomGames,YOUR THREE GAMES
championship_chosenGames,YOUR FIVE GAMES
championship_choose,PICK 5 GAMES
championship_starting,GET READY!
tournament_chooseGame,PICK THE TOURNAMENT'S GAME
tournament_chooseTier,CHOOSE YOUR CUP
tournament_tier_1,BRONZE CUP
tournament_tier_2,SILVER CUP
tournament_tier_3,GOLD CUP
tournament_tierLevel_1,FROM LEVEL 1
tournament_tierLevel_2,FROM LEVEL 4
tournament_tierLevel_3,FROM LEVEL 8
tournament_fee,ENTRY FEE
tournament_prize,WINNER'S PRIZE
tournament_locked,LOCKED
tournament_otherGame,OTHER GAME
tournament_chooseCountry,CHOOSE YOUR COUNTRY
tournament_draw,THE DRAW
tournament_semiFinals,SEMI-FINALS
tournament_final,FINAL
tournament_champion,CHAMPION
tournament_winnerPrize,WINNER'S PRIZE
tournament_runnerUpPrize,RUNNER-UP'S PRIZE
tournament_wonCup,YOU WON THE CUP!
tournament_lostSemiFinal,OUT IN THE SEMI-FINAL
tournament_lostFinal,RUNNER-UP: THE FINAL WAS LOST
tournament_playSemiFinal,PLAY THE SEMI-FINAL
tournament_playFinal,PLAY THE FINAL
tournament_claim,CLAIM
tournament_running_1,BRONZE CUP IN PROGRESS
tournament_running_2,SILVER CUP IN PROGRESS
tournament_running_3,GOLD CUP IN PROGRESS
picker_play,PLAY
picker_startChampionship,START CHAMPIONSHIP
picker_startTournament,START TOURNAMENT
picker_done,DONE
picker_ready,READY
picker_customize,CUSTOMIZE
picker_uniforms,UNIFORMS
picker_hats,HATS
picker_shoes,SHOES
picker_gloves,GLOVES
picker_player_1,PLAYER 1
picker_player_2,PLAYER 2
picker_player_3,PLAYER 3
picker_player_4,PLAYER 4
picker_buy,BUY
cust_colors,COLOURS
cust_outfits,OUTFITS
cust_glasses,GLASSES
cust_none,NONE
cust_level,LV
worldCup_title,WORLD CUP
worldCup_open,OPEN THE WORLD CUP
worldCup_join,JOIN THE CUP
worldCup_leave,LEAVE THE CUP
worldCup_refresh,REFRESH
worldCup_yourCountry,YOUR TEAM
worldCup_endless,ENDLESS MODE
worldCup_versus,VS
worldCup_features,"48 COUNTRIES, ONE CUP"
worldCup_chooseTeam,CHOOSE YOUR TEAM
worldCup_notReachable,"The world cup's service cannot be reached: no league, no matches for now."
playerCount_1,1 PLAYER
playerCount_2,2 PLAYERS
playerCount_3,3 PLAYERS
playerCount_4,4 PLAYERS
button_menu,MENU
button_rematch,REMATCH
button_resume,RESUME
button_gold3x,3X
button_close,CLOSE,FECHAR,CERRAR,FERMER,SCHLIESSEN,ЗАКРЫТЬ,CHIUDI,关闭,閉じる,닫기,KAPAT,إغلاق
button_watchVideo,WATCH VIDEO,ASSISTIR VÍDEO,VER VÍDEO,REGARDER LA VIDÉO,VIDEO ANSEHEN,СМОТРЕТЬ ВИДЕО,GUARDA IL VIDEO,观看视频,動画を見る,동영상 보기,VİDEO İZLE,شاهد الفيديو
)texts";
}

}  // namespace scenes
