// The localisation data of the keyed labels: one row a key, one column a language, in the CSV
// form the localisation service reads. The languages are the twelve the menu sets from the
// device's language; an empty cell shows the English text.
#include "scenes/texts.h"

namespace scenes {

// The view points straight into a string literal, which has static storage, so nothing is
// allocated or copied here. The result stays valid for the whole run, and a caller may keep it, or
// slices of it, without owning anything. It is read-only: code that needs to change a cell has to
// copy it first. Each call hands out the same text, header row included, so skipping that row and
// splitting the cells is left to the reader. The view's size counts bytes, not characters: most of
// the translations hold letters that take several bytes each in UTF-8.
std::string_view TextsCsv() {
  // Nothing is escaped in the raw literal, so line breaks, quotes and leading spaces all become
  // data; indenting a row would put the spaces into its key. The header follows the opening
  // bracket directly, so no blank row precedes it. Cells match languages by position: a full row
  // has 13 cells and 12 commas, and a language left out midway still needs its comma. A cell
  // containing an ASCII comma must be quoted: without quotes, info_Reflex would split after
  // "leaps" and its remainder would land in the Portuguese column. Full-width commas, as in the
  // Chinese cells, separate nothing.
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
menu_settings,SETTINGS,AJUSTES,AJUSTES,RÉGLAGES,EINSTELLUNGEN,НАСТРОЙКИ,IMPOSTAZIONI,设置,設定,설정,AYARLAR,الإعدادات
menu_daily,DAILY,DIÁRIO,DIARIO,QUOTIDIEN,TÄGLICH,ЕЖЕДНЕВНО,GIORNALIERO,每日,デイリー,일일,GÜNLÜK,يومي
menu_championship,CHAMPIONSHIP,CAMPEONATO,CAMPEONATO,CHAMPIONNAT,MEISTERSCHAFT,ЧЕМПИОНАТ,CAMPIONATO,冠军赛,選手権,챔피언십,ŞAMPİYONA,البطولة
menu_board,BOARD GAME,TABULEIRO,JUEGO DE MESA,JEU DE PLATEAU,BRETTSPIEL,НАСТОЛКА,GIOCO DA TAVOLO,棋盘游戏,ボードゲーム,보드 게임,MASA OYUNU,لعبة اللوحة
menu_tournament,TOURNAMENT,TORNEIO,TORNEO,TOURNOI,TURNIER,ТУРНИР,TORNEO,锦标赛,トーナメント,토너먼트,TURNUVA,الدورة
menu_cups,CUPS,TAÇAS,COPAS,COUPES,POKALE,КУБКИ,COPPE,奖杯,トロフィー,트로피,KUPALAR,الكؤوس
menu_noAds,NO ADS,SEM ANÚNCIOS,SIN ANUNCIOS,SANS PUB,OHNE WERBUNG,БЕЗ РЕКЛАМЫ,NO PUBBLICITÀ,去广告,広告なし,광고 제거,REKLAMSIZ,بلا إعلانات
menu_customize,CUSTOMIZE,PERSONALIZAR,PERSONALIZAR,PERSONNALISER,ANPASSEN,ОБРАЗ,PERSONALIZZA,装扮,着せ替え,꾸미기,KIYAFETLER,تخصيص
menu_info,HOW TO PLAY,COMO JOGAR,CÓMO JUGAR,COMMENT JOUER,SO GEHT'S,КАК ИГРАТЬ,COME SI GIOCA,玩法,遊び方,게임 방법,NASIL OYNANIR,طريقة اللعب
menu_language,LANGUAGE,IDIOMA,IDIOMA,LANGUE,SPRACHE,ЯЗЫК,LINGUA,语言,言語,언어,DİL,اللغة
menu_age,DATE OF BIRTH,DATA DE NASCIMENTO,FECHA DE NACIMIENTO,DATE DE NAISSANCE,GEBURTSDATUM,ДАТА РОЖДЕНИЯ,DATA DI NASCITA,出生日期,生年月日,생년월일,DOĞUM TARİHİ,تاريخ الميلاد
menu_privacy,PRIVACY POLICY,PRIVACIDADE,PRIVACIDAD,CONFIDENTIALITÉ,DATENSCHUTZ,КОНФИДЕНЦИАЛЬНОСТЬ,PRIVACY,隐私政策,プライバシー,개인정보 보호,GİZLİLİK,الخصوصية
menu_freeGold,FREE GOLD,OURO GRÁTIS,ORO GRATIS,OR GRATUIT,GRATIS-GOLD,ЗОЛОТО,ORO GRATIS,免费金币,無料ゴールド,무료 골드,BEDAVA ALTIN,ذهب مجاني
menu_plus,+
menu_minus,−
daily_title,DAILY REWARDS,RECOMPENSAS DIÁRIAS,RECOMPENSAS DIARIAS,RÉCOMPENSES QUOTIDIENNES,TÄGLICHE BELOHNUNGEN,ЕЖЕДНЕВНЫЕ НАГРАДЫ,PREMI GIORNALIERI,每日奖励,デイリー報酬,매일 보상,GÜNLÜK ÖDÜLLER,المكافآت اليومية
menu_level,LEVEL,NÍVEL,NIVEL,NIVEAU,LEVEL,УРОВЕНЬ,LIVELLO,等级,レベル,레벨,SEVİYE,المستوى
arrow_previous,◀
arrow_next,▶
settings_bots,BOTS,BOTS,BOTS,BOTS,BOTS,БОТЫ,BOT,电脑玩家,ボット,봇,BOTLAR,الروبوتات
settings_easy,EASY,FÁCIL,FÁCIL,FACILE,LEICHT,ЛЕГКО,FACILE,简单,かんたん,쉬움,KOLAY,سهل
settings_normal,NORMAL,NORMAL,NORMAL,NORMAL,NORMAL,СРЕДНЕ,NORMALE,普通,ふつう,보통,NORMAL,عادي
settings_hard,HARD,DIFÍCIL,DIFÍCIL,DIFFICILE,SCHWER,СЛОЖНО,DIFFICILE,困难,むずかしい,어려움,ZOR,صعب
settings_vibration,VIBRATION,VIBRAÇÃO,VIBRACIÓN,VIBRATION,VIBRATION,ВИБРАЦИЯ,VIBRAZIONE,振动,振動,진동,TİTREŞİM,الاهتزاز
settings_on,ON,LIGADA,SÍ,OUI,AN,ВКЛ,SÌ,开,オン,켜기,AÇIK,تشغيل
settings_off,OFF,DESLIGADA,NO,NON,AUS,ВЫКЛ,NO,关,オフ,끄기,KAPALI,إيقاف
settings_sound,SOUND EFFECTS,EFEITOS SONOROS,EFECTOS DE SONIDO,EFFETS SONORES,SOUNDEFFEKTE,ЗВУКИ,EFFETTI SONORI,音效,効果音,효과음,SES EFEKTLERİ,المؤثرات الصوتية
settings_names,NAMES,NOMES,NOMBRES,NOMS,NAMEN,ИМЕНА,NOMI,名字,名前,이름,İSİMLER,الأسماء
button_ok,OK,OK,ACEPTAR,OK,OK,ОК,OK,确定,OK,확인,TAMAM,موافق
button_back,BACK,VOLTAR,ATRÁS,RETOUR,ZURÜCK,НАЗАД,INDIETRO,返回,戻る,뒤로,GERİ,رجوع
button_buy,BUY,COMPRAR,COMPRAR,ACHETER,KAUFEN,КУПИТЬ,COMPRA,购买,購入,구매,SATIN AL,شراء
level_title,LEVEL,NÍVEL,NIVEL,NIVEAU,LEVEL,УРОВЕНЬ,LIVELLO,等级,レベル,레벨,SEVİYE,المستوى
level_nextPays,THE NEXT LEVEL-UP PAYS,O PRÓXIMO NÍVEL PAGA,EL PRÓXIMO NIVEL PAGA,LE PROCHAIN NIVEAU RAPPORTE,DAS NÄCHSTE LEVEL BRINGT,СЛЕДУЮЩИЙ УРОВЕНЬ ДАСТ,IL PROSSIMO LIVELLO VALE,下次升级奖励,次のレベルアップで,다음 레벨 보상,SONRAKİ SEVİYE ÖDÜLÜ,المستوى التالي يمنح
level_videoOffer,+ A QUARTER LEVEL,+ UM QUARTO DE NÍVEL,+ UN CUARTO DE NIVEL,+ UN QUART DE NIVEAU,+ EIN VIERTEL LEVEL,+ ЧЕТВЕРТЬ УРОВНЯ,+ UN QUARTO DI LIVELLO,+ 1/4 级,+ 1/4 レベル,+ 1/4 레벨,+ ÇEYREK SEVİYE,+ ربع مستوى
levelLocked_title,LEVEL LOCKED,NÍVEL BLOQUEADO,NIVEL BLOQUEADO,NIVEAU REQUIS,LEVEL GESPERRT,НУЖЕН УРОВЕНЬ,LIVELLO BLOCCATO,等级不足,レベル不足,레벨 잠김,SEVİYE KİLİTLİ,مستوى مقفل
levelLocked_message,Reach this level to unlock it:,Alcance este nível para desbloquear:,Alcanza este nivel para desbloquearlo:,Atteignez ce niveau pour le débloquer :,Erreiche dieses Level zum Freischalten:,Достигните этого уровня:,Raggiungi questo livello per sbloccarlo:,达到此等级即可解锁：,このレベルで解放：,이 레벨에 도달하면 열립니다:,Açmak için bu seviyeye ulaş:,بلغ هذا المستوى لفتحه:
xp_title,EXPERIENCE,EXPERIÊNCIA,EXPERIENCIA,EXPÉRIENCE,ERFAHRUNG,ОПЫТ,ESPERIENZA,经验,経験値,경험치,DENEYİM,الخبرة
xp_message,"Play matches, claim cups and watch videos to earn experience.","Jogue partidas, resgate taças e veja vídeos para ganhar experiência.","Juega partidas, reclama copas y mira vídeos para ganar experiencia.","Jouez des parties, réclamez des coupes et regardez des vidéos pour gagner de l'expérience.","Spiele Partien, hole Pokale und sieh Videos, um Erfahrung zu sammeln.","Играйте матчи, получайте кубки и смотрите видео, чтобы набрать опыт.","Gioca partite, riscatta coppe e guarda video per fare esperienza.",进行比赛、领取奖杯和观看视频即可获得经验。,試合をしてトロフィーを受け取り、動画を見ると経験値がたまります。,경기를 하고 트로피를 받고 동영상을 보면 경험치를 얻습니다.,"Deneyim kazanmak için maç oyna, kupa al ve video izle.",العب المباريات واجمع الكؤوس وشاهد الفيديوهات لتكسب الخبرة.
gold_title,GET GOLD,GANHE OURO,CONSIGUE ORO,OBTENIR DE L'OR,GOLD HOLEN,ПОЛУЧИТЬ ЗОЛОТО,OTTIENI ORO,获取金币,ゴールドを入手,골드 받기,ALTIN KAZAN,احصل على الذهب
gold_message,Watch a video to get 100 gold.,Veja um vídeo para ganhar 100 de ouro.,Mira un vídeo para conseguir 100 de oro.,Regardez une vidéo pour obtenir 100 pièces d'or.,Sieh ein Video und erhalte 100 Gold.,Посмотрите видео и получите 100 золота.,Guarda un video per ottenere 100 oro.,观看视频获得 100 金币。,動画を見て 100 ゴールドを入手。,동영상을 보고 100 골드를 받으세요.,100 altın için bir video izle.,شاهد فيديو لتحصل على 100 ذهبة.
insuffGold_title,NOT ENOUGH GOLD,OURO INSUFICIENTE,ORO INSUFICIENTE,PAS ASSEZ D'OR,ZU WENIG GOLD,НЕДОСТАТОЧНО ЗОЛОТА,ORO INSUFFICIENTE,金币不足,ゴールド不足,골드 부족,YETERSİZ ALTIN,ذهب غير كاف
insuffGold_message,Win matches and claim rewards to earn more gold.,Vença partidas e resgate prêmios para ganhar mais ouro.,Gana partidas y reclama premios para conseguir más oro.,Gagnez des parties et réclamez des récompenses pour plus d'or.,Gewinne Partien und hole Belohnungen für mehr Gold.,"Побеждайте и забирайте награды, чтобы получить больше золота.",Vinci partite e riscatta premi per avere più oro.,赢得比赛并领取奖励以获得更多金币。,試合に勝って報酬を受け取るとゴールドが増えます。,경기에서 이기고 보상을 받아 골드를 모으세요.,Daha fazla altın için maç kazan ve ödül al.,اربح المباريات واجمع المكافآت لتكسب المزيد من الذهب.
video_title,WATCH A VIDEO?,VER UM VÍDEO?,¿VER UN VÍDEO?,REGARDER UNE VIDÉO ?,VIDEO ANSEHEN?,ПОСМОТРЕТЬ ВИДЕО?,GUARDARE UN VIDEO?,观看视频？,動画を見る？,동영상을 볼까요?,VİDEO İZLE?,مشاهدة فيديو؟
video_gold,A video pays you 100 gold.,Um vídeo rende 100 de ouro.,Un vídeo te da 100 de oro.,Une vidéo vous rapporte 100 pièces d'or.,Ein Video bringt dir 100 Gold.,Видео принесёт 100 золота.,Un video ti dà 100 oro.,看一个视频得 100 金币。,動画 1 本で 100 ゴールド。,동영상 하나에 100 골드.,Bir video 100 altın kazandırır.,الفيديو يمنحك 100 ذهبة.
video_level,A video gives you a quarter of a level.,Um vídeo dá um quarto de nível.,Un vídeo te da un cuarto de nivel.,Une vidéo vous donne un quart de niveau.,Ein Video bringt dir ein Viertel Level.,Видео даст четверть уровня.,Un video ti dà un quarto di livello.,看一个视频得 1/4 级经验。,動画 1 本で 1/4 レベル分の経験値。,동영상 하나에 1/4 레벨.,Bir video çeyrek seviye kazandırır.,الفيديو يمنحك ربع مستوى.
video_daily,A video doubles today's gold.,Um vídeo dobra o ouro de hoje.,Un vídeo duplica el oro de hoy.,Une vidéo double l'or du jour.,Ein Video verdoppelt das heutige Gold.,Видео удвоит сегодняшнее золото.,Un video raddoppia l'oro di oggi.,看视频可让今天的金币翻倍。,動画で今日のゴールドが 2 倍。,동영상을 보면 오늘의 골드가 2배.,Bir video bugünün altınını ikiye katlar.,الفيديو يضاعف ذهب اليوم.
video_timed,A video pays three times the gold.,Um vídeo paga o triplo do ouro.,Un vídeo paga el triple de oro.,Une vidéo triple l'or.,Ein Video bringt das Dreifache an Gold.,Видео утроит золото.,Un video triplica l'oro.,看视频可得三倍金币。,動画でゴールドが 3 倍。,동영상을 보면 골드가 3배.,Bir video altını üçe katlar.,الفيديو يضاعف الذهب ثلاث مرات.
noAds_message,Remove the adverts for good for 35000 gold.,Remova os anúncios para sempre por 35000 de ouro.,Quita los anuncios para siempre por 35000 de oro.,Supprimez les pubs pour toujours pour 35000 pièces d'or.,Entferne die Werbung für immer für 35000 Gold.,Уберите рекламу навсегда за 35000 золота.,Rimuovi la pubblicità per sempre con 35000 oro.,花 35000 金币永久去除广告。,35000 ゴールドで広告を永久に削除。,35000 골드로 광고를 영구히 제거합니다.,Reklamları 35000 altına sonsuza dek kaldır.,أزل الإعلانات نهائيا مقابل 35000 ذهبة.
rate_title,ENJOYING THE GAME?,GOSTANDO DO JOGO?,¿TE GUSTA EL JUEGO?,LE JEU VOUS PLAÎT ?,GEFÄLLT DIR DAS SPIEL?,НРАВИТСЯ ИГРА?,TI PIACE IL GIOCO?,喜欢这个游戏吗？,ゲームは楽しい？,게임이 즐거우신가요?,OYUNU SEVDİN Mİ?,هل تستمتع باللعبة؟
rate_message,Tell us what you think: rate the game!,Diga o que acha: avalie o jogo!,Dinos qué opinas: ¡valora el juego!,Dites-nous ce que vous en pensez : notez le jeu !,Sag uns deine Meinung: bewerte das Spiel!,Поделитесь мнением: оцените игру!,Dicci cosa ne pensi: valuta il gioco!,告诉我们您的想法：给游戏评分吧！,感想を聞かせて：ゲームを評価してね！,의견을 들려주세요: 게임을 평가해 주세요!,Ne düşündüğünü söyle: oyunu puanla!,أخبرنا برأيك: قيّم اللعبة!
rate_rate,RATE,AVALIAR,VALORAR,NOTER,BEWERTEN,ОЦЕНИТЬ,VALUTA,评分,評価する,평가하기,PUANLA,قيّم
rate_never,NEVER,NUNCA,NUNCA,JAMAIS,NIE,НИКОГДА,MAI,不再,しない,안 함,ASLA,أبدا
rate_later,LATER,DEPOIS,MÁS TARDE,PLUS TARD,SPÄTER,ПОЗЖЕ,PIÙ TARDI,稍后,あとで,나중에,SONRA,لاحقا
promo_title,A NEW GAME FOR YOU,UM JOGO NOVO PARA VOCÊ,UN JUEGO NUEVO PARA TI,UN NOUVEAU JEU POUR VOUS,EIN NEUES SPIEL FÜR DICH,НОВАЯ ИГРА ДЛЯ ВАС,UN NUOVO GIOCO PER TE,为您推荐新游戏,新しいゲーム,새로운 게임,SENİN İÇİN YENİ OYUN,لعبة جديدة لك
promo_message,Try our fighting game: it is free!,Experimente nosso jogo de luta: é grátis!,Prueba nuestro juego de lucha: ¡es gratis!,Essayez notre jeu de combat : il est gratuit !,Probier unser Kampfspiel: es ist kostenlos!,Попробуйте нашу игру-драку: это бесплатно!,Prova il nostro gioco di lotta: è gratis!,试试我们的格斗游戏：免费！,格闘ゲームをどうぞ：無料です！,격투 게임을 해 보세요: 무료입니다!,Dövüş oyunumuzu dene: ücretsiz!,جرب لعبة القتال الخاصة بنا: إنها مجانية!
promo_noThanks,NO THANKS,"NÃO, OBRIGADO","NO, GRACIAS",NON MERCI,NEIN DANKE,"НЕТ, СПАСИБО","NO, GRAZIE",不用了,結構です,괜찮아요,HAYIR,لا شكرا
promo_download,DOWNLOAD,BAIXAR,DESCARGAR,TÉLÉCHARGER,LADEN,СКАЧАТЬ,SCARICA,下载,ダウンロード,다운로드,İNDİR,تحميل
age_month,MONTH,MÊS,MES,MOIS,MONAT,МЕСЯЦ,MESE,月,月,월,AY,الشهر
age_day,DAY,DIA,DÍA,JOUR,TAG,ДЕНЬ,GIORNO,日,日,일,GÜN,اليوم
age_year,YEAR,ANO,AÑO,ANNÉE,JAHR,ГОД,ANNO,年,年,년,YIL,السنة
privacy_message,"Please read our privacy policy, then tick the box to accept it.",Leia nossa política de privacidade e marque a caixa para aceitá-la.,Lee nuestra política de privacidad y marca la casilla para aceptarla.,"Lisez notre politique de confidentialité, puis cochez la case pour l'accepter.","Lies unsere Datenschutzerklärung und setze das Häkchen, um sie anzunehmen.","Прочитайте политику конфиденциальности и отметьте поле, чтобы принять её.",Leggi la nostra informativa sulla privacy e spunta la casella per accettarla.,请阅读我们的隐私政策，然后勾选方框表示接受。,プライバシーポリシーを読み、同意するならチェックしてください。,개인정보 처리방침을 읽고 동의하면 상자에 체크하세요.,"Gizlilik politikamızı oku, kabul etmek için kutuyu işaretle.",يرجى قراءة سياسة الخصوصية ثم ضع علامة في المربع لقبولها.
privacy_accept,I ACCEPT,ACEITO,ACEPTO,J'ACCEPTE,ICH STIMME ZU,ПРИНИМАЮ,ACCETTO,我接受,同意する,동의합니다,KABUL EDİYORUM,أوافق
privacy_read,READ IT,LER,LEER,LIRE,LESEN,ЧИТАТЬ,LEGGI,阅读,読む,읽기,OKU,اقرأ
button_confirm,CONFIRM,CONFIRMAR,CONFIRMAR,VALIDER,BESTÄTIGEN,ГОТОВО,CONFERMA,确认,決定,확인,ONAYLA,تأكيد
cups_claim,CLAIM,RESGATAR,RECLAMAR,RÉCLAMER,ABHOLEN,ЗАБРАТЬ,RISCATTA,领取,受け取る,받기,AL,استلام
cups_claimed,CLAIMED,RESGATADO,RECLAMADO,RÉCLAMÉ,ABGEHOLT,ПОЛУЧЕНО,RISCATTATO,已领取,受取済み,받음,ALINDI,تم الاستلام
cups_notClaimed,NOT CLAIMED,A RESGATAR,SIN RECLAMAR,À RÉCLAMER,OFFEN,НЕ ПОЛУЧЕНО,DA RISCATTARE,未领取,未受取,받지 않음,ALINMADI,لم يستلم
hats_title,NEW: HATS!,NOVO: CHAPÉUS!,NUEVO: ¡SOMBREROS!,NOUVEAU : CHAPEAUX !,NEU: HÜTE!,НОВОЕ: ШЛЯПЫ!,NOVITÀ: CAPPELLI!,新品：帽子！,新登場：帽子！,새로운 모자!,YENİ: ŞAPKALAR!,جديد: قبعات!
hats_message,Every player can wear a hat now. Pick yours!,Cada jogador pode usar um chapéu. Escolha o seu!,Cada jugador puede llevar sombrero. ¡Elige el tuyo!,Chaque joueur peut porter un chapeau. Choisissez le vôtre !,Jeder Spieler kann jetzt einen Hut tragen. Such dir einen aus!,Теперь каждый игрок может носить шляпу. Выберите свою!,Ogni giocatore può indossare un cappello. Scegli il tuo!,每位玩家都可以戴帽子了，快来挑选吧！,みんな帽子をかぶれるよ。選んでね！,모든 플레이어가 모자를 쓸 수 있어요. 골라 보세요!,Artık her oyuncu şapka takabilir. Seninkini seç!,يمكن لكل لاعب ارتداء قبعة الآن. اختر قبعتك!
picker_bots,THE BOTS PLAY THE OTHER SLOTS,OS BOTS JOGAM NOS OUTROS LUGARES,LOS BOTS JUEGAN LOS OTROS PUESTOS,LES BOTS JOUENT LES AUTRES PLACES,DIE BOTS SPIELEN DIE ANDEREN PLÄTZE,ОСТАЛЬНЫЕ МЕСТА ЗА БОТАМИ,I BOT GIOCANO GLI ALTRI POSTI,其他位置由电脑玩家操控,ほかの枠はボットが遊ぶ,나머지 자리는 봇이 합니다,DİĞER YERLERDE BOTLAR OYNAR,الروبوتات تلعب في الأماكن الأخرى
online_title,PLAY ONLINE,JOGAR ONLINE,JUGAR EN LÍNEA,JOUER EN LIGNE,ONLINE SPIELEN,ИГРА ПО СЕТИ,GIOCA ONLINE,在线游戏,オンライン対戦,온라인 플레이,ÇEVRİMİÇİ OYNA,العب عبر الإنترنت
online_message,Online party matches are coming soon. Tap anywhere to go back.,As partidas online chegam em breve. Toque em qualquer lugar para voltar.,Las partidas en línea llegarán pronto. Toca en cualquier sitio para volver.,Les parties en ligne arrivent bientôt. Touchez n'importe où pour revenir.,"Online-Partien kommen bald. Tippe irgendwo, um zurückzukehren.","Игры по сети скоро появятся. Коснитесь экрана, чтобы вернуться.",Le partite online arriveranno presto. Tocca ovunque per tornare.,在线对战即将推出。点击任意位置返回。,オンライン対戦はもうすぐ。どこかをタップして戻る。,온라인 대전이 곧 나옵니다. 아무 곳이나 눌러 돌아가세요.,Çevrimiçi maçlar yakında. Geri dönmek için herhangi bir yere dokun.,المباريات عبر الإنترنت قادمة قريبا. اضغط في أي مكان للعودة.
players_title,HOW MANY PLAYERS?,QUANTOS JOGADORES?,¿CUÁNTOS JUGADORES?,COMBIEN DE JOUEURS ?,WIE VIELE SPIELER?,СКОЛЬКО ИГРОКОВ?,QUANTI GIOCATORI?,几位玩家？,何人で遊ぶ？,몇 명이 하나요?,KAÇ OYUNCU?,كم عدد اللاعبين؟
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
button_pause,PAUSE,PAUSA,PAUSA,PAUSE,PAUSE,ПАУЗА,PAUSA,暂停,ポーズ,일시정지,DURAKLAT,إيقاف
button_tap,TAP,TOQUE,TOCA,APPUIE,TIPPEN,ЖМИ,TOCCA,点击,タップ,탭,DOKUN,اضغط
button_finish,FINISH,TERMINAR,TERMINAR,TERMINER,BEENDEN,ЗАВЕРШИТЬ,TERMINA,结束,終了,종료,BİTİR,إنهاء
gameView_start,START,INICIAR,EMPEZAR,JOUER,START,СТАРТ,INIZIA,开始,スタート,시작,BAŞLA,ابدأ
gameView_back,BACK,VOLTAR,ATRÁS,RETOUR,ZURÜCK,НАЗАД,INDIETRO,返回,戻る,뒤로,GERİ,رجوع
gameView_online,ONLINE,ONLINE,EN LÍNEA,EN LIGNE,ONLINE,ОНЛАЙН,ONLINE,在线,オンライン,온라인,ÇEVRİMİÇİ,عبر الإنترنت
gameView_settings,SETTINGS,AJUSTES,AJUSTES,RÉGLAGES,EINSTELLUNGEN,НАСТРОЙКИ,IMPOSTAZIONI,设置,設定,설정,AYARLAR,الإعدادات
gameView_map,MAP,MAPA,MAPA,CARTE,KARTE,КАРТА,MAPPA,地图,マップ,지도,HARİTA,الخريطة
gameView_info,HELP,AJUDA,AYUDA,AIDE,HILFE,ПОМОЩЬ,AIUTO,帮助,ヘルプ,도움말,YARDIM,مساعدة
board_roll,ROLL,ROLAR,TIRAR,LANCER,WÜRFELN,БРОСОК,LANCIA,掷骰子,振る,굴리기,AT,ارمِ
button_gold3x,3X
matchSettings_title,MATCH SETTINGS,CONFIGURAÇÕES DA PARTIDA,AJUSTES DE PARTIDA,RÉGLAGES DE LA PARTIE,SPIELEINSTELLUNGEN,НАСТРОЙКИ МАТЧА,IMPOSTAZIONI PARTITA,比赛设置,試合の設定,경기 설정,MAÇ AYARLARI,إعدادات المباراة
matchSettings_speed,SPEED,VELOCIDADE,VELOCIDAD,VITESSE,TEMPO,СКОРОСТЬ,VELOCITÀ,速度,スピード,속도,HIZ,السرعة
matchSettings_turning,TURNING,GIRO,GIRO,VIRAGE,DREHEN,ПОВОРОТ,STERZATA,转向,旋回,회전,DÖNÜŞ,الدوران
matchSettings_size,SIZE,TAMANHO,TAMAÑO,TAILLE,GRÖSSE,РАЗМЕР,DIMENSIONE,大小,大きさ,크기,BOYUT,الحجم
matchSettings_reload,RELOAD,RECARGA,RECARGA,RECHARGE,NACHLADEN,ПЕРЕЗАРЯДКА,RICARICA,装弹,リロード,재장전,DOLUM,إعادة التعبئة
matchSettings_slow,Slow,Lento,Lento,Lent,Langsam,Медленно,Lento,慢,遅い,느림,Yavaş,بطيء
matchSettings_normal,Normal,Normal,Normal,Normal,Normal,Средне,Normale,普通,ふつう,보통,Normal,عادي
matchSettings_fast,Fast,Rápido,Rápido,Rapide,Schnell,Быстро,Veloce,快,速い,빠름,Hızlı,سريع
matchSettings_locked,LOCKED,BLOQUEADO,BLOQUEADO,VERROUILLÉ,GESPERRT,ЗАКРЫТО,BLOCCATO,未解锁,ロック中,잠김,KİLİTLİ,مقفل
matchSettings_reset,RESET,REDEFINIR,REINICIAR,RÉINITIALISER,ZURÜCKSETZEN,СБРОС,RIPRISTINA,重置,リセット,초기화,SIFIRLA,إعادة الضبط
button_unlock,UNLOCK,DESBLOQUEAR,DESBLOQUEAR,DÉBLOQUER,FREISCHALTEN,ОТКРЫТЬ,SBLOCCA,解锁,解放,잠금 해제,AÇ,فتح
maps_title,CHOOSE A MAP,ESCOLHA UM MAPA,ELIGE UN MAPA,CHOISIS UNE CARTE,WÄHLE EINE KARTE,ВЫБЕРИТЕ КАРТУ,SCEGLI UNA MAPPA,选择地图,マップを選ぶ,지도 선택,HARİTA SEÇ,اختر خريطة
matchSettingsHelp_title,MATCH SETTINGS AND MAPS
matchSettingsHelp_message,"SETTINGS: before a match, set each player's speed, turning, size and reload time. Slide to the left for slow, to the right for fast. Each setting is locked at first; unlock it once for 200 gold. MAP: Tanks and Combat are played on one of six maps. Map 1 is free; buy the others with gold, then choose the one to play on."
rematchVideo_title,NO REMATCH LEFT,SEM REVANCHES,SIN REVANCHAS,PLUS DE REVANCHE,KEINE REVANCHE MEHR,РЕВАНШЕЙ НЕТ,NESSUNA RIVINCITA,没有重赛次数,再戦できません,재경기 없음,RÖVANŞ KALMADI,لا إعادة متبقية
rematchVideo_message,You have no rematch left. Watch a video to play this match again.
video_rematch,A video lets you play this match again.
video_threeTimes,A video pays three times the gold of this match.
tournamentExit_title,LEAVE THE TOURNAMENT?,SAIR DO TORNEIO?,¿SALIR DEL TORNEO?,QUITTER LE TOURNOI ?,TURNIER VERLASSEN?,ПОКИНУТЬ ТУРНИР?,LASCIARE IL TORNEO?,离开锦标赛？,トーナメントを抜ける？,토너먼트를 나갈까요?,TURNUVADAN ÇIK?,مغادرة البطولة؟
tournamentExit_message,This match is not over. Leave it and go back to the menu?
button_leave,LEAVE,SAIR,SALIR,QUITTER,VERLASSEN,ВЫЙТИ,ESCI,离开,抜ける,나가기,ÇIK,مغادرة
button_stay,STAY,FICAR,QUEDARSE,RESTER,BLEIBEN,ОСТАТЬСЯ,RESTA,留下,残る,머무르기,KAL,البقاء
button_close,CLOSE,FECHAR,CERRAR,FERMER,SCHLIESSEN,ЗАКРЫТЬ,CHIUDI,关闭,閉じる,닫기,KAPAT,إغلاق
button_watchVideo,WATCH VIDEO,ASSISTIR VÍDEO,VER VÍDEO,REGARDER LA VIDÉO,VIDEO ANSEHEN,СМОТРЕТЬ ВИДЕО,GUARDA IL VIDEO,观看视频,動画を見る,동영상 보기,VİDEO İZLE,شاهد الفيديو
)texts";
}

}  // namespace scenes
