<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AssistsDialog</name>
    <message>
        <source>Assists</source>
        <translation>Aides de jeu</translation>
    </message>
    <message>
        <source>&amp;No hurt: gremlins and drops cost no life</source>
        <translation>&amp;Invulnérable : ni gremlins ni gouttes ne coûtent de vie</translation>
    </message>
    <message>
        <source>Game &amp;speed:</source>
        <translation>&amp;Vitesse du jeu :</translation>
    </message>
    <message>
        <source>&amp;Jump forgiveness (frames):</source>
        <translation>&amp;Tolérance de saut (images) :</translation>
    </message>
    <message>
        <source>They take effect when a level starts. Times played with any assist are kept apart from the others.</source>
        <translation>Elles prennent effet au début d’un niveau. Les temps joués avec une aide sont gardés à part des autres.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Walk left</source>
        <translation>Aller à gauche</translation>
    </message>
    <message>
        <source>Walk right</source>
        <translation>Aller à droite</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Sauter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Restart level</source>
        <translation>Recommencer le niveau</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Son activé/coupé</translation>
    </message>
    <message>
        <source>leaving full screen</source>
        <translation>quitter le plein écran</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Afficher le chrono</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Charger un niveau</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left Stick</source>
        <translation>Stick gauche</translation>
    </message>
    <message>
        <source>Right Stick</source>
        <translation>Stick droit</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Gâchette haute gauche</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Gâchette haute droite</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>Croix haut</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>Croix bas</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>Croix gauche</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>Croix droite</translation>
    </message>
    <message>
        <source>Walk right needs a key: without one the levels cannot be played</source>
        <translation>il faut une touche pour aller à droite&#xa0;: sans elle, les niveaux sont injouables</translation>
    </message>
    <message>
        <source>Jump needs a key: without one the levels cannot be played</source>
        <translation>il faut une touche pour sauter&#xa0;: sans elle, les niveaux sont injouables</translation>
    </message>
    <message>
        <source>no such control</source>
        <translation>cette commande n&apos;existe pas</translation>
    </message>
    <message>
        <source>no such controller button</source>
        <translation>ce bouton de manette n&apos;existe pas</translation>
    </message>
    <message>
        <source>the key is kept for %1</source>
        <translation>la touche est réservée pour %1</translation>
    </message>
    <message>
        <source>already used for %1</source>
        <translation>déjà utilisé pour %1</translation>
    </message>
</context>
<context>
    <name>FrameView</name>
    <message>
        <source>Game view</source>
        <translation>Vue du jeu</translation>
    </message>
    <message>
        <source>The level being played. The game says here what happens: the level, a life lost, the pause, the finish and the end of the game.</source>
        <translation>Le niveau en cours. Le jeu dit ici ce qui arrive : le niveau, une vie perdue, la pause, l&apos;arrivée et la fin de la partie.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Paused · %1 to go on</source>
        <translation>Pause · %1 pour reprendre</translation>
    </message>
    <message>
        <source>%1: new game</source>
        <translation>%1&#xa0;: nouvelle partie</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>Infinite Lives...</source>
        <translation>Vies infinies...</translation>
    </message>
    <message>
        <source>L&amp;oad Level...</source>
        <translation>&amp;Charger un niveau…</translation>
    </message>
    <message>
        <source>Play Level &amp;Folder...</source>
        <translation>Jouer un &amp;dossier de niveaux…</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Restart Level</source>
        <translation>Recommencer le niveau</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>Contin&amp;uer</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>&amp;Liste des niveaux…</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause &amp;When Inactive</source>
        <translation>Pause si &amp;inactif</translation>
    </message>
    <message>
        <source>Con&amp;trols...</source>
        <translation>C&amp;ommandes…</translation>
    </message>
    <message>
        <source>Assists...</source>
        <translation>Aides de jeu…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Infinite Lives</source>
        <translation>Vies infinies</translation>
    </message>
    <message>
        <source>Turn on infinite lives? They stay on until the game ends, and levels finished with them keep no best time or best run.</source>
        <translation>Activer les vies infinies&#xa0;? Elles restent actives jusqu’à la fin de la partie, et les niveaux terminés avec elles ne gardent ni record ni meilleure partie.</translation>
    </message>
    <message>
        <source>Play Level Folder</source>
        <translation>Jouer un dossier de niveaux</translation>
    </message>
    <message>
        <source>Level Files</source>
        <translation>Fichiers de niveau</translation>
    </message>
    <message>
        <source>Select File to Load</source>
        <translation>Choisir le fichier à charger</translation>
    </message>
    <message>
        <source>Open Play Lin&amp;k...</source>
        <translation>Ouv&amp;rir un lien de jeu…</translation>
    </message>
    <message>
        <source>Open Play Link</source>
        <translation>Ouvrir un lien de jeu</translation>
    </message>
    <message>
        <source>A play link, or its part after #:</source>
        <translation>Un lien de jeu, ou sa partie après # :</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>walk left</source>
        <translation>aller à gauche</translation>
    </message>
    <message>
        <source>walk right</source>
        <translation>aller à droite</translation>
    </message>
    <message>
        <source>jump</source>
        <translation>sauter</translation>
    </message>
    <message>
        <source>pause and go on</source>
        <translation>pause et reprise</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nouvelle partie</translation>
    </message>
    <message>
        <source>restart the level (costs a life)</source>
        <translation>recommencer le niveau (coûte une vie)</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>plein écran</translation>
    </message>
    <message>
        <source>sound on or off</source>
        <translation>son activé ou coupé</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Stick gauche</translation>
    </message>
    <message>
        <source>walk</source>
        <translation>marcher</translation>
    </message>
    <message>
        <source>continue at the furthest level reached</source>
        <translation>continuer au niveau le plus loin atteint</translation>
    </message>
    <message>
        <source>show the level&apos;s time</source>
        <translation>afficher le temps du niveau</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+O&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+O&lt;/b&gt;</translation>
    </message>
    <message>
        <source>load a level file</source>
        <translation>charger un fichier de niveau</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl++&lt;/b&gt;, &lt;b&gt;Ctrl+-&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl++&lt;/b&gt;, &lt;b&gt;Ctrl+-&lt;/b&gt;</translation>
    </message>
    <message>
        <source>zoom in and out</source>
        <translation>agrandir et réduire</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt;</source>
        <translation>&lt;b&gt;Échap&lt;/b&gt;</translation>
    </message>
    <message>
        <source>leave full screen</source>
        <translation>quitter le plein écran</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alt&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the menus</source>
        <translation>les menus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Commandes…</translation>
    </message>
    <message>
        <source>&amp;About Brindlemark...</source>
        <translation>À &amp;propos de Brindlemark…</translation>
    </message>
    <message>
        <source>pad %1</source>
        <translation>manette %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Game &amp;gt; Controls... changes the keys and pad buttons.</source>
        <translation>Jeu &amp;gt; Commandes… change les touches et les boutons de la manette.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>About Brindlemark</source>
        <translation>À propos de Brindlemark</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brindlemark %1&lt;/b&gt;&lt;p&gt;A side-scrolling platform game.&lt;/p&gt;&lt;p&gt;Texts are drawn in the DejaVu Sans fonts, bundled under their own free licence (Show Details).&lt;/p&gt;</source>
        <translation>&lt;b&gt;Brindlemark %1&lt;/b&gt;&lt;p&gt;Un jeu de plates-formes à défilement horizontal.&lt;/p&gt;&lt;p&gt;Les textes sont affichés avec les polices DejaVu Sans, fournies sous leur propre licence libre (Afficher les détails).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LevelsDialog</name>
    <message>
        <source>The arrow keys choose a level, Enter plays it.</source>
        <translation>Les flèches choisissent un niveau, Entrée le lance.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>The levels reached, with their best times:</source>
        <translation>Les niveaux atteints, avec leurs meilleurs temps&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Pane</name>
    <message>
        <source>Welcome to the 
Brindlemark v%1

Walk right to start
the game!</source>
        <translation>Bienvenue dans le 
Brindlemark v%1

Va à droite pour
commencer la partie&#xa0;!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Congratulations!
    You have completed 
    your quest, and saved 
    the Brindlemark 
    from the tyranny of 
    the Gremlins.
        Well Done!</source>
        <translation>Félicitations&#xa0;!
    Tu as accompli 
    ta quête et sauvé 
    le Brindlemark de 
    la tyrannie des 
    Gremlins.
        Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Infini</translation>
    </message>
</context>
<context>
    <name>PlayLink</name>
    <message>
        <source>This link&apos;s proof does not hold</source>
        <translation>La preuve de ce lien ne tient pas</translation>
    </message>
    <message>
        <source>Proved finishable · par %1 s</source>
        <translation>Prouvé faisable · par %1 s</translation>
    </message>
    <message>
        <source>Play link: Not proved</source>
        <translation>Lien de jeu : non prouvé</translation>
    </message>
    <message numerus="yes">
        <source>Tightest jump %n frame(s)</source>
        <translation>
            <numerusform>Saut le plus serré : %n image</numerusform>
            <numerusform>Saut le plus serré : %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 · assisted</source>
        <translation>%1 · assisté</translation>
    </message>
    <message>
        <source>%1 · assisted best %2</source>
        <translation>%1 · meilleur temps assisté %2</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Level %1: %2 (play-test: no best time)</source>
        <translation>Niveau %1&#xa0;: %2 (essai&#xa0;: pas de record)</translation>
    </message>
    <message>
        <source>Level %1: %2 (infinite lives: no best time)</source>
        <translation>Niveau %1&#xa0;: %2 (vies infinies&#xa0;: pas de record)</translation>
    </message>
    <message>
        <source>Level %1: %2 (new best)</source>
        <translation>Niveau %1&#xa0;: %2 (nouveau record)</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Niveau %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Level %1: %2 (best %3)</source>
        <translation>Niveau %1&#xa0;: %2 (record %3)</translation>
    </message>
    <message>
        <source>Level %1    best %2</source>
        <translation>Niveau %1    record %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 · lives lost: %n · F2: play again</source>
        <translation>
            <numerusform>%1 · %n vie perdue · F2&#xa0;: rejouer</numerusform>
            <numerusform>%1 · %n vies perdues · F2&#xa0;: rejouer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReplayMenu</name>
    <message>
        <source>S&amp;ave Replay...</source>
        <translation>&amp;Enregistrer le replay…</translation>
    </message>
    <message>
        <source>Save W&amp;hole Run...</source>
        <translation>Enregistrer toute la p&amp;artie…</translation>
    </message>
    <message>
        <source>Watch R&amp;eplay...</source>
        <translation>Regarder un repla&amp;y…</translation>
    </message>
    <message>
        <source>Replay Spee&amp;d</source>
        <translation>Vi&amp;tesse du replay</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>Show &amp;Best Run</source>
        <translation>Afficher la &amp;meilleure partie</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Replays</translation>
    </message>
    <message>
        <source>Save Replay</source>
        <translation>Enregistrer le replay</translation>
    </message>
    <message>
        <source>Watch Replay</source>
        <translation>Regarder un replay</translation>
    </message>
</context>
<context>
    <name>SoundMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Volu&amp;me</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Agrandir</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>Show &amp;Timer</source>
        <translation>Afficher le &amp;chrono</translation>
    </message>
    <message>
        <source>&amp;Smooth Motion</source>
        <translation>Mouvement &amp;fluide</translation>
    </message>
    <message>
        <source>Te&amp;xt Size</source>
        <translation>&amp;Taille du texte</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
</context>
<context>
    <name>ViewNotes</name>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
</context>
<context>
    <name>game::ControlsDialog</name>
    <message>
        <source>Each action&apos;s key, other key and pad button. Enter or Space on a cell, or a click, waits for its new key.</source>
        <translation>La touche, l&apos;autre touche et le bouton de manette de chaque action. Entrée ou Espace sur une case, ou un clic, attend sa nouvelle touche.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Autre touche</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Click a control, then press its key or pad button.</source>
        <translation>Cliquez sur une commande, puis appuyez sur sa touche ou sur son bouton de manette.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Reset to Defaults</source>
        <translation>&amp;Rétablir les réglages par défaut</translation>
    </message>
    <message>
        <source>Press a button...</source>
        <translation>Appuyez sur un bouton…</translation>
    </message>
    <message>
        <source>Press a key...</source>
        <translation>Appuyez sur une touche…</translation>
    </message>
    <message>
        <source>Press a pad button for %1 (Escape: keep it).</source>
        <translation>Appuyez sur un bouton de manette pour « %1 » (Échap&#xa0;: ne rien changer).</translation>
    </message>
    <message>
        <source>Press a key for %1 (Escape: keep it).</source>
        <translation>Appuyez sur une touche pour « %1 » (Échap&#xa0;: ne rien changer).</translation>
    </message>
    <message>
        <source>Kept as it was.</source>
        <translation>Rien n&apos;a changé.</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>%1 is already used for %2.</source>
        <translation>%1 sert déjà pour « %2 ».</translation>
    </message>
    <message>
        <source>Swap the two?</source>
        <translation>Les échanger&#xa0;?</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Rien n&apos;a changé.</translation>
    </message>
    <message>
        <source>%1 for %2 refused: %3.</source>
        <translation>%1 refusé pour « %2 »&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The default controls.</source>
        <translation>Les commandes par défaut.</translation>
    </message>
</context>
<context>
    <name>game::GameWindow</name>
    <message>
        <source>Infinite lives</source>
        <translation>Vies infinies</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Some files of this folder are not levels that can be played: they are left out.</source>
        <translation>Certains fichiers de ce dossier ne sont pas des niveaux jouables&#xa0;: ils sont ignorés.</translation>
    </message>
    <message>
        <source>No level in this folder can be played.</source>
        <translation>Aucun niveau de ce dossier n&apos;est jouable.</translation>
    </message>
    <message>
        <source>The game cannot start where it was asked to.</source>
        <translation>La partie ne peut pas commencer à l&apos;endroit demandé.</translation>
    </message>
    <message>
        <source>Best run</source>
        <translation>Meilleure partie</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Charger un niveau</translation>
    </message>
    <message>
        <source>Play Level Folder</source>
        <translation>Jouer un dossier de niveaux</translation>
    </message>
    <message>
        <source>C: continue at level %1</source>
        <translation>C&#xa0;: continuer au niveau %1</translation>
    </message>
    <message>
        <source>Save Replay</source>
        <translation>Enregistrer le replay</translation>
    </message>
    <message>
        <source>Nothing has been played yet.</source>
        <translation>Rien n&apos;a encore été joué.</translation>
    </message>
    <message>
        <source>The replay could not be saved.</source>
        <translation>Le replay n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Watch Replay</source>
        <translation>Regarder un replay</translation>
    </message>
    <message>
        <source>This file cannot be watched: it is not a replay this game can play back.</source>
        <translation>Impossible de regarder ce fichier&#xa0;: ce n&apos;est pas un replay que ce jeu sait lire.</translation>
    </message>
    <message>
        <source>Replay: an arrow key takes over</source>
        <translation>Replay&#xa0;: une flèche pour reprendre la main</translation>
    </message>
    <message>
        <source>The level of this play link cannot be played.</source>
        <translation>Le niveau de ce lien de jeu ne peut pas être joué.</translation>
    </message>
    <message>
        <source>Open Play Link</source>
        <translation>Ouvrir un lien de jeu</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>A life lost</source>
        <translation>Une vie perdue</translation>
    </message>
    <message>
        <source>A life lost. Lives left: %1</source>
        <translation>Une vie perdue. Vies restantes : %1</translation>
    </message>
    <message>
        <source>Victory! %1</source>
        <translation>Victoire ! %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>SplitsPanel</name>
    <message>
        <source>Splits</source>
        <translation>Temps intermédiaires</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Sum of best: %1</source>
        <translation>Somme des meilleurs segments : %1</translation>
    </message>
</context>
<context>
    <name>Speedrun</name>
    <message>
        <source>Ti&amp;mer Server...</source>
        <translation>Serveur de c&amp;hronométrage…</translation>
    </message>
    <message>
        <source>S&amp;plits</source>
        <translation>Temps &amp;intermédiaires</translation>
    </message>
    <message>
        <source>Input &amp;Display</source>
        <translation>Affic&amp;her les touches</translation>
    </message>
</context>
<context>
    <name>TimerLink</name>
    <message>
        <source>No timer server at %1:%2</source>
        <translation>Aucun serveur de chronométrage à %1:%2</translation>
    </message>
</context>
<context>
    <name>TimerServerDialog</name>
    <message>
        <source>Timer Server</source>
        <translation>Serveur de chronométrage</translation>
    </message>
    <message>
        <source>&amp;Send the run to a timer server</source>
        <translation>&amp;Envoyer la partie à un serveur de chronométrage</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte :</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
</context>
</TS>
