<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CheckOverlay</name>
    <message>
        <source>Stuck for good here, %1 s of play from the start. Level &gt; Play to Here plays to it</source>
        <translation>Bloqué pour de bon ici, à %1 s de jeu du départ. Niveau &gt; Jouer jusqu&apos;ici mène jusqu&apos;à ce point</translation>
    </message>
    <message>
        <source>take away a sprite at %1, %2</source>
        <translation>retirer le personnage en %1, %2</translation>
    </message>
    <message>
        <source>remove the tile at %1, %2</source>
        <translation>retirer la tuile en %1, %2</translation>
    </message>
    <message>
        <source>add a step at %1, %2</source>
        <translation>poser une marche en %1, %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>The trap gets a way out.</source>
        <translation>Le piège obtient une issue.</translation>
    </message>
    <message>
        <source>The level becomes finishable.</source>
        <translation>Le niveau devient faisable.</translation>
    </message>
    <message>
        <source>Repair %1: %2. %3 Level &gt; Apply Repair %1 makes the change.</source>
        <translation>Réparation %1 : %2. %3 Niveau &gt; Appliquer la réparation %1 fait la modification.</translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>the search ran out of time</source>
        <translation>la recherche a manqué de temps</translation>
    </message>
    <message>
        <source>the search ran out of room</source>
        <translation>la recherche a manqué de mémoire</translation>
    </message>
    <message>
        <source>the search was stopped</source>
        <translation>la recherche a été interrompue</translation>
    </message>
    <message>
        <source>Finishable: %1 s of play, no jumps</source>
        <translation>Faisable : %1 s de jeu, aucun saut</translation>
    </message>
    <message numerus="yes">
        <source>Finishable: %1 s of play, tightest jump %n frame(s)</source>
        <translation>
            <numerusform>Faisable : %1 s de jeu, saut le plus serré %n image</numerusform>
            <numerusform>Faisable : %1 s de jeu, saut le plus serré %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking… %1 %: %2</source>
        <translation>Vérification… %1 % : %2</translation>
    </message>
    <message>
        <source>exploring the level, %1 states</source>
        <translation>exploration du niveau, %1 états</translation>
    </message>
    <message>
        <source>playing the route</source>
        <translation>lecture du parcours</translation>
    </message>
    <message>
        <source>confirming the traps</source>
        <translation>confirmation des pièges</translation>
    </message>
    <message>
        <source>finding the most forgiving route</source>
        <translation>recherche du parcours le plus tolérant</translation>
    </message>
    <message>
        <source>Undecided: the game does not advance</source>
        <translation>Indécis : le jeu n&apos;avance pas</translation>
    </message>
    <message>
        <source>Not finishable: nothing reaches the right-hand end</source>
        <translation>Infaisable : rien n&apos;atteint le bord droit</translation>
    </message>
    <message>
        <source>Undecided: %1</source>
        <translation>Indécis : %1</translation>
    </message>
    <message>
        <source>; traps undecided: %1</source>
        <translation>; pièges indécis : %1</translation>
    </message>
    <message numerus="yes">
        <source>; %n place(s) where a player is stuck for good</source>
        <translation>
            <numerusform>; %n endroit où le joueur reste bloqué pour de bon</numerusform>
            <numerusform>; %n endroits où le joueur reste bloqué pour de bon</numerusform>
        </translation>
    </message>
    <message>
        <source>looking for repairs</source>
        <translation>recherche de réparations</translation>
    </message>
    <message>
        <source>; no repair of one or two cells found</source>
        <translation>; aucune réparation d&apos;une ou deux cases trouvée</translation>
    </message>
    <message numerus="yes">
        <source>; %n repair(s) offered in the Level menu</source>
        <translation>
            <numerusform>; %n réparation proposée dans le menu Niveau</numerusform>
            <numerusform>; %n réparations proposées dans le menu Niveau</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>New Level</source>
        <translation>Nouveau niveau</translation>
    </message>
    <message>
        <source>Level Size</source>
        <translation>Taille du niveau</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Import String</source>
        <translation>Import du code</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>Erase Sprites</source>
        <translation>Gommer les sprites</translation>
    </message>
    <message>
        <source>Place Sprites</source>
        <translation>Placer des sprites</translation>
    </message>
    <message>
        <source>Erase Tiles</source>
        <translation>Gommer les tuiles</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Peinture</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retournement</translation>
    </message>
    <message>
        <source>Replace Tile</source>
        <translation>Remplacement de tuile</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Apply Repair</source>
        <translation>Appliquer la réparation</translation>
    </message>
    <message>
        <source>Auto Grass</source>
        <translation>Herbe automatique</translation>
    </message>
</context>
<context>
    <name>Gestures</name>
    <message numerus="yes">
        <source>%n sprite(s) replaced</source>
        <translation>
            <numerusform>%n sprite remplacé</numerusform>
            <numerusform>%n sprites remplacés</numerusform>
        </translation>
    </message>
    <message>
        <source>the player&apos;s marker stays where it was</source>
        <translation>le repère du joueur reste à sa place</translation>
    </message>
    <message numerus="yes">
        <source>%n sprite(s) outside the level dropped</source>
        <translation>
            <numerusform>%n sprite hors du niveau abandonné</numerusform>
            <numerusform>%n sprites hors du niveau abandonnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cut %1 × %2 cells, %n sprite(s)</source>
        <translation>
            <numerusform>%1 × %2 cases coupées, %n sprite</numerusform>
            <numerusform>%1 × %2 cases coupées, %n sprites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %1 × %2 cells, %n sprite(s)</source>
        <translation>
            <numerusform>%1 × %2 cases copiées, %n sprite</numerusform>
            <numerusform>%1 × %2 cases copiées, %n sprites</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing pasted: %1</source>
        <translation>Rien de collé : %1</translation>
    </message>
    <message>
        <source>Click to place the piece, Escape to drop it</source>
        <translation>Cliquez pour poser le morceau, Échap pour l&apos;abandonner</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n case</numerusform>
            <numerusform>%n cases</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Rien n&apos;est sélectionné</translation>
    </message>
</context>
<context>
    <name>LevelFiles</name>
    <message>
        <source>The backup copy %1 could not be written: %2</source>
        <translation>La copie de sauvegarde %1 n&apos;a pas pu être écrite : %2</translation>
    </message>
    <message>
        <source>there is no level yet: make one with New or open one</source>
        <translation>il n&apos;y a pas encore de niveau : créez-en un avec Nouveau ou ouvrez-en un</translation>
    </message>
    <message>
        <source>This level cannot be written as a level string: %1</source>
        <translation>Ce niveau ne peut pas être écrit sous forme de code : %1</translation>
    </message>
    <message>
        <source>What %1 held could not be kept: %2</source>
        <translation>L&apos;ancien contenu de %1 n&apos;a pas pu être conservé : %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>This level can be edited but not saved as it is: %1</source>
        <translation>Ce niveau peut être modifié, mais pas enregistré en l&apos;état : %1</translation>
    </message>
</context>
<context>
    <name>LevelGuard</name>
    <message>
        <source>Level Files</source>
        <translation>Fichiers de niveau</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>Remplacer le fichier ?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Load?</source>
        <translation>Charger ?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Vous êtes sûr ?</translation>
    </message>
    <message>
        <source>Close Level</source>
        <translation>Fermer le niveau</translation>
    </message>
    <message>
        <source>This level has not been saved to a file.</source>
        <translation>Ce niveau n&apos;a pas été enregistré dans un fichier.</translation>
    </message>
    <message>
        <source>This level was not written to %1.</source>
        <translation>Ce niveau n&apos;a pas été écrit dans %1.</translation>
    </message>
    <message>
        <source>Save it to a file before closing it?</source>
        <translation>L&apos;enregistrer dans un fichier avant de le fermer ?</translation>
    </message>
    <message>
        <source>Save it under another name before closing it?</source>
        <translation>L&apos;enregistrer sous un autre nom avant de le fermer ?</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Close &amp;Without Saving</source>
        <translation>Fermer sans &amp;enregistrer</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Fichier modifié sur le disque</translation>
    </message>
    <message>
        <source>%1 was changed by another program since this editor last read or wrote it.</source>
        <translation>%1 a été modifié par un autre programme depuis la dernière lecture ou écriture par cet éditeur.</translation>
    </message>
    <message>
        <source>Replace it with the level being edited?</source>
        <translation>Le remplacer par le niveau en cours de modification ?</translation>
    </message>
    <message>
        <source>Restore Level?</source>
        <translation>Restaurer le niveau ?</translation>
    </message>
    <message>
        <source>The level editor ended at %1 without saving a level (%2).</source>
        <translation>L&apos;éditeur de niveaux s&apos;est arrêté le %1 sans enregistrer un niveau (%2).</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Restore it as it was then? Kept for later, it is offered again at the next start.</source>
        <translation>Le restaurer tel qu&apos;il était ? Gardé pour plus tard, il sera proposé de nouveau au prochain démarrage.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Keep for Later</source>
        <translation>&amp;Garder pour plus tard</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
</context>
<context>
    <name>LevelView</name>
    <message>
        <source>No level yet.
File &gt; New (Ctrl+N) makes an empty level,
File &gt; Open (Ctrl+O) or dropping a .lxt file here opens one.</source>
        <translation>Pas encore de niveau.
Fichier &gt; Nouveau (Ctrl+N) crée un niveau vide,
Fichier &gt; Ouvrir (Ctrl+O) ou un fichier .lxt déposé ici en ouvre un.</translation>
    </message>
</context>
<context>
    <name>PlayLink</name>
    <message>
        <source>Check Level has not finished with this level.</source>
        <translation>La vérification du niveau n&apos;a pas fini avec ce niveau.</translation>
    </message>
    <message>
        <source>The level changed since Check Level finished.</source>
        <translation>Le niveau a changé depuis la fin de la vérification.</translation>
    </message>
    <message>
        <source>Check Level found no way to finish it keeping every life.</source>
        <translation>La vérification n&apos;a trouvé aucun moyen de le finir sans perdre de vie.</translation>
    </message>
    <message>
        <source>Check Level stopped before it could tell whether it can be finished.</source>
        <translation>La vérification s&apos;est arrêtée avant de savoir s&apos;il peut être fini.</translation>
    </message>
</context>
<context>
    <name>PlayTest</name>
    <message>
        <source>There is no level to play yet.</source>
        <translation>Il n&apos;y a pas encore de niveau à jouer.</translation>
    </message>
    <message>
        <source>This level cannot be played: %1</source>
        <translation>Ce niveau ne peut pas être joué : %1</translation>
    </message>
    <message>
        <source>The game (%1) was not found beside the editor in %2.</source>
        <translation>Le jeu (%1) est introuvable à côté de l&apos;éditeur dans %2.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>The level could not be written for the game: %1</source>
        <translation>Le niveau n&apos;a pas pu être écrit pour le jeu : %1</translation>
    </message>
    <message>
        <source>The game %1 did not start.</source>
        <translation>Le jeu %1 n&apos;a pas démarré.</translation>
    </message>
</context>
<context>
    <name>ReplaceTileDialog</name>
    <message>
        <source>Replace Tile</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>with</source>
        <translation>par</translation>
    </message>
    <message>
        <source>In the selection</source>
        <translation>Dans la sélection</translation>
    </message>
    <message>
        <source>In the whole level</source>
        <translation>Dans tout le niveau</translation>
    </message>
</context>
<context>
    <name>RevertDialog</name>
    <message>
        <source>Revert to a Backup</source>
        <translation>Rétablir une sauvegarde</translation>
    </message>
    <message>
        <source>Backups of this level, newest first:</source>
        <translation>Sauvegardes de ce niveau, la plus récente en premier :</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>This level has no file yet, so it has no backups.</source>
        <translation>Ce niveau n&apos;a pas encore de fichier, il n&apos;a donc pas de sauvegardes.</translation>
    </message>
    <message>
        <source>There is no backup of %1.</source>
        <translation>Il n&apos;y a aucune sauvegarde de %1.</translation>
    </message>
    <message>
        <source>Level not reverted</source>
        <translation>Niveau non rétabli</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Sky</source>
        <translation>Ciel</translation>
    </message>
    <message>
        <source>Crate</source>
        <translation>Caisse</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Ressort</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Herbe</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Hydrant</source>
        <translation>Bouche d&apos;incendie</translation>
    </message>
    <message>
        <source>Smart gremlin</source>
        <translation>Gremlin malin</translation>
    </message>
    <message>
        <source>Dumb gremlin</source>
        <translation>Gremlin bête</translation>
    </message>
    <message>
        <source>Extra life</source>
        <translation>Vie supplémentaire</translation>
    </message>
    <message numerus="yes">
        <source>%n sprite(s)</source>
        <translation>
            <numerusform>%n sprite</numerusform>
            <numerusform>%n sprites</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>tile %1</source>
        <translation>tuile %1</translation>
    </message>
    <message>
        <source>sprite %1</source>
        <translation>sprite %1</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Erase sprites</source>
        <translation>Gommer les sprites</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>Placer : %1</translation>
    </message>
    <message>
        <source>Fill with %1</source>
        <translation>Remplir : %1</translation>
    </message>
    <message>
        <source>Erase tiles</source>
        <translation>Gommer les tuiles</translation>
    </message>
    <message>
        <source>Paint %1</source>
        <translation>Peindre : %1</translation>
    </message>
    <message>
        <source>Selection %1 x %2</source>
        <translation>Sélection %1 x %2</translation>
    </message>
    <message>
        <source>No level: File &gt; New or File &gt; Open to begin</source>
        <translation>Aucun niveau : Fichier &gt; Nouveau ou Fichier &gt; Ouvrir pour commencer</translation>
    </message>
    <message>
        <source>Cell %1, %2: %3, %4</source>
        <translation>Case %1, %2 : %3, %4</translation>
    </message>
    <message>
        <source>Level %1 x %2</source>
        <translation>Niveau %1 x %2</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Sprite T&amp;ypes</source>
        <translation>T&amp;ypes de sprites</translation>
    </message>
    <message>
        <source>%1 (key %2): the player passes through it</source>
        <translation>%1 (touche %2) : le joueur la traverse</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (touche %2)</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Tuiles</translation>
    </message>
    <message>
        <source>Erase tiles (X)</source>
        <translation>Gommer les tuiles (X)</translation>
    </message>
    <message>
        <source>Sprites</source>
        <translation>Sprites</translation>
    </message>
    <message>
        <source>Erase sprites (X)</source>
        <translation>Gommer les sprites (X)</translation>
    </message>
    <message>
        <source>Camera position:</source>
        <translation>Caméra :</translation>
    </message>
    <message>
        <source>New Level</source>
        <translation>Nouveau niveau</translation>
    </message>
    <message>
        <source>Export String</source>
        <translation>Exporter le code</translation>
    </message>
    <message>
        <source>Import String</source>
        <translation>Importer le code</translation>
    </message>
    <message>
        <source>width</source>
        <translation>larg.</translation>
    </message>
    <message>
        <source>height</source>
        <translation>haut.</translation>
    </message>
    <message>
        <source>The width New Level starts from</source>
        <translation>La largeur proposée par « Nouveau niveau »</translation>
    </message>
    <message>
        <source>The height New Level starts from</source>
        <translation>La hauteur proposée par « Nouveau niveau »</translation>
    </message>
    <message>
        <source>Copy -&gt;</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Select, move and copy a rectangle (S)</source>
        <translation>Sélectionner, déplacer et copier un rectangle (S)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>&amp;Nouveau…</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Re&amp;vert…</source>
        <translation>Ré&amp;tablir…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Level &amp;Size…</source>
        <translation>Ta&amp;ille du niveau…</translation>
    </message>
    <message>
        <source>&amp;Flood Fill</source>
        <translation>Rempli&amp;ssage</translation>
    </message>
    <message>
        <source>Til&amp;es</source>
        <translation>&amp;Tuiles</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Fit Level</source>
        <translation>Ajuster au &amp;niveau</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>Show &amp;Passable</source>
        <translation>Montrer le &amp;passable</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>Copy Play &amp;Link</source>
        <translation>Copier le &amp;lien de jeu</translation>
    </message>
    <message>
        <source>Se&amp;lect Tool</source>
        <translation>&amp;Outil de sélection</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout sé&amp;lectionner</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Désélectionner</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Coll&amp;er</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Su&amp;pprimer</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>Retourner &amp;horizontalement</translation>
    </message>
    <message>
        <source>Replace T&amp;ile…</source>
        <translation>Re&amp;mplacer une tuile…</translation>
    </message>
    <message>
        <source>Auto &amp;Grass</source>
        <translation>&amp;Herbe automatique</translation>
    </message>
    <message>
        <source>Apply Auto &amp;Grass</source>
        <translation>Appliquer l’herbe automati&amp;que</translation>
    </message>
    <message>
        <source>&amp;Minimap</source>
        <translation>&amp;Minicarte</translation>
    </message>
    <message>
        <source>Add Selecti&amp;on to Pieces…</source>
        <translation>A&amp;jouter la sélection aux pièces…</translation>
    </message>
</context>
<context>
    <name>editor::CheckPanel</name>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>&amp;Vérifier le niveau</translation>
    </message>
    <message>
        <source>Check &amp;While Editing</source>
        <translation>Vérifier pendant l&apos;é&amp;dition</translation>
    </message>
    <message>
        <source>Play &amp;From Here</source>
        <translation>Jouer à partir d&apos;&amp;ici</translation>
    </message>
    <message>
        <source>Play to &amp;Here</source>
        <translation>Jouer jus&amp;qu&apos;ici</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Check Overlay</source>
        <translation>Résultats de &amp;vérification</translation>
    </message>
    <message>
        <source>Play From Here: point at a cell of the level first</source>
        <translation>Jouer à partir d&apos;ici : pointez d&apos;abord une case du niveau</translation>
    </message>
    <message>
        <source>Apply Repair &amp;%1</source>
        <translation>Appliquer la réparation &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&amp;Fastest Route</source>
        <translation>Itinéraire le plus &amp;rapide</translation>
    </message>
</context>
<context>
    <name>editor::EditorWindow</name>
    <message>
        <source>This level cannot be written as a level string: %1</source>
        <translation>Ce niveau ne peut pas être écrit sous forme de code : %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Level not exported</source>
        <translation>Niveau non exporté</translation>
    </message>
    <message>
        <source>Copy Play Link</source>
        <translation>Copier le lien de jeu</translation>
    </message>
    <message>
        <source>The address of Brindlemark&apos;s web page (asked once):</source>
        <translation>Adresse de la page web de Brindlemark (demandée une seule fois) :</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1[*] - Level Editor</source>
        <translation>%1[*] - Éditeur de niveaux</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>Level Size</source>
        <translation>Taille du niveau</translation>
    </message>
    <message>
        <source>There is no level yet.</source>
        <translation>Il n&apos;y a pas encore de niveau.</translation>
    </message>
    <message>
        <source>Level not saved</source>
        <translation>Niveau non enregistré</translation>
    </message>
    <message>
        <source>Backup not written</source>
        <translation>Sauvegarde non écrite</translation>
    </message>
    <message>
        <source>Level not imported</source>
        <translation>Niveau non importé</translation>
    </message>
    <message>
        <source>Level cannot be saved</source>
        <translation>Niveau impossible à enregistrer</translation>
    </message>
    <message>
        <source>Level not opened</source>
        <translation>Niveau non ouvert</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is taken off Recent Files.</source>
        <translation>%1 n&apos;existe plus ; il est retiré des fichiers récents.</translation>
    </message>
    <message>
        <source>Level not restored</source>
        <translation>Niveau non restauré</translation>
    </message>
    <message>
        <source>The link cannot be made: %1.</source>
        <translation>Le lien ne peut pas être créé : %1.</translation>
    </message>
    <message>
        <source>This level is not proved finishable. %1

Copy a link without proof?</source>
        <translation>Ce niveau n&apos;est pas prouvé faisable. %1

Copier un lien sans preuve ?</translation>
    </message>
    <message>
        <source>Play link copied with its proof: par %1 s</source>
        <translation>Lien de jeu copié avec sa preuve : temps de référence %1 s</translation>
    </message>
    <message>
        <source>Play link copied without proof</source>
        <translation>Lien de jeu copié sans preuve</translation>
    </message>
    <message>
        <source>Pi&amp;eces</source>
        <translation>Pièc&amp;es</translation>
    </message>
    <message>
        <source>Nothing is selected</source>
        <translation>Rien n’est sélectionné</translation>
    </message>
</context>
<context>
    <name>editor::LevelCheck</name>
    <message>
        <source>Cannot be checked: %1</source>
        <translation>Vérification impossible : %1</translation>
    </message>
    <message>
        <source>Changed since checked. %1</source>
        <translation>Modifié depuis la vérification. %1</translation>
    </message>
</context>
<context>
    <name>editor::LevelSizeDialog</name>
    <message>
        <source>Level is too small.</source>
        <translation>Niveau trop petit.</translation>
    </message>
    <message>
        <source>The width and height of the level must both be at least %1</source>
        <translation>La largeur et la hauteur du niveau doivent toutes deux valoir au moins %1</translation>
    </message>
    <message>
        <source>Level is too big.</source>
        <translation>Niveau trop grand.</translation>
    </message>
    <message>
        <source>The width and height of the level can be at most %1, or the level cannot be saved</source>
        <translation>La largeur et la hauteur du niveau ne peuvent pas dépasser %1, sinon le niveau ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>A level of %1 x %2 = %3 tiles cannot be saved; a level holds at most %4 tiles</source>
        <translation>Un niveau de %1 x %2 = %3 tuiles ne peut pas être enregistré ; un niveau contient au plus %4 tuiles</translation>
    </message>
    <message>
        <source>Level Size</source>
        <translation>Taille du niveau</translation>
    </message>
    <message>
        <source>How big (in tiles) should the level be?</source>
        <translation>Quelle taille (en tuiles) pour le niveau ?</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>gives %1 × %2 cells</source>
        <translation>soit %1 × %2 cases</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Level view</source>
        <translation>Vue du niveau</translation>
    </message>
    <message>
        <source>The level being edited. 1 to 6 choose a tile, Ctrl+1 to Ctrl+5 a sprite, X the eraser; the arrow keys, Page Up, Page Down, Home and End scroll; Shift and the arrow keys move the cell cursor, and Space uses the tool on its cell.</source>
        <translation>Le niveau en cours d&apos;édition. 1 à 6 choisissent une tuile, Ctrl+1 à Ctrl+5 un sprite, X la gomme ; les flèches, Page précédente, Page suivante, Début et Fin font défiler. Maj et les flèches déplacent le curseur de case, et Espace applique l&apos;outil à sa case.</translation>
    </message>
    <message>
        <source>Scroll across</source>
        <translation>Défiler en largeur</translation>
    </message>
    <message>
        <source>Moves the view along the level</source>
        <translation>Déplace la vue le long du niveau</translation>
    </message>
    <message>
        <source>Scroll up and down</source>
        <translation>Défiler en hauteur</translation>
    </message>
    <message>
        <source>Moves the view up and down the level</source>
        <translation>Déplace la vue vers le haut et le bas du niveau</translation>
    </message>
    <message>
        <source>Erase tiles</source>
        <translation>Effacer des tuiles</translation>
    </message>
    <message>
        <source>Erase sprites</source>
        <translation>Effacer des sprites</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>New Level</source>
        <translation>Nouveau niveau</translation>
    </message>
    <message>
        <source>Makes a new level of the width and height given</source>
        <translation>Crée un nouveau niveau de la largeur et de la hauteur données</translation>
    </message>
    <message>
        <source>Export String</source>
        <translation>Exporter le texte</translation>
    </message>
    <message>
        <source>Writes the level as text into the level string box</source>
        <translation>Écrit le niveau sous forme de texte dans la zone de texte</translation>
    </message>
    <message>
        <source>Import String</source>
        <translation>Importer le texte</translation>
    </message>
    <message>
        <source>Reads the level from the level string box</source>
        <translation>Lit le niveau depuis la zone de texte</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copies the level string to the clipboard</source>
        <translation>Copie le texte du niveau dans le presse-papiers</translation>
    </message>
    <message>
        <source>Width of a new level</source>
        <translation>Largeur d&apos;un nouveau niveau</translation>
    </message>
    <message>
        <source>Height of a new level</source>
        <translation>Hauteur d&apos;un nouveau niveau</translation>
    </message>
    <message>
        <source>Level string</source>
        <translation>Texte du niveau</translation>
    </message>
    <message>
        <source>The level as text: Export String writes it here, Import String reads it</source>
        <translation>Le niveau sous forme de texte : Exporter le texte l&apos;écrit ici, Importer le texte le lit</translation>
    </message>
</context>
<context>
    <name>PieceFolder</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>a link leading out of the library's folder</source>
        <translation>un lien qui mène hors du dossier de la bibliothèque</translation>
    </message>
    <message>
        <source>not a level string: %1</source>
        <translation>pas une chaîne de niveau : %1</translation>
    </message>
    <message>
        <source>A piece needs a name.</source>
        <translation>Une pièce a besoin d’un nom.</translation>
    </message>
    <message>
        <source>%1 cannot be renamed.</source>
        <translation>%1 ne peut pas être renommée.</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>%1 ne peut pas être supprimée.</translation>
    </message>
</context>
<context>
    <name>editor::PiecesPanel</name>
    <message>
        <source>Pieces</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>The library cannot be made: %1</source>
        <translation>La bibliothèque ne peut pas être créée : %1</translation>
    </message>
    <message>
        <source>%1: %2 × %3 cells</source>
        <translation>%1 : %2 × %3 cases</translation>
    </message>
    <message>
        <source>%1 (skipped: %2)</source>
        <translation>%1 (ignoré : %2)</translation>
    </message>
    <message>
        <source>Add Selection to Pieces</source>
        <translation>Ajouter la sélection aux pièces</translation>
    </message>
    <message>
        <source>Name of the piece:</source>
        <translation>Nom de la pièce :</translation>
    </message>
    <message>
        <source>Piece</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Piece not added</source>
        <translation>Pièce non ajoutée</translation>
    </message>
    <message>
        <source>Rename Piece</source>
        <translation>Renommer la pièce</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <translation>Nouveau nom de %1 :</translation>
    </message>
    <message>
        <source>Piece not renamed</source>
        <translation>Pièce non renommée</translation>
    </message>
    <message>
        <source>Delete Piece</source>
        <translation>Supprimer la pièce</translation>
    </message>
    <message>
        <source>Delete the piece %1 from the library?</source>
        <translation>Supprimer la pièce %1 de la bibliothèque ?</translation>
    </message>
    <message>
        <source>Piece not deleted</source>
        <translation>Pièce non supprimée</translation>
    </message>
    <message>
        <source>Order not kept</source>
        <translation>Ordre non conservé</translation>
    </message>
</context>
<context>
    <name>SetBadge</name>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Finishable: %1 s, no jumps</source>
        <translation>Faisable : %1 s, aucun saut</translation>
    </message>
    <message numerus="yes">
        <source>Finishable: %1 s, jump %n frame(s)</source>
        <translation>
            <numerusform>Faisable : %1 s, saut %n image</numerusform>
            <numerusform>Faisable : %1 s, saut %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>Not finishable</source>
        <translation>Infaisable</translation>
    </message>
    <message numerus="yes">
        <source>Traps: %n place(s)</source>
        <translation>
            <numerusform>Pièges : %n endroit</numerusform>
            <numerusform>Pièges : %n endroits</numerusform>
        </translation>
    </message>
    <message>
        <source>Undecided</source>
        <translation>Indécis</translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation>Illisible : %1</translation>
    </message>
</context>
<context>
    <name>editor::SetPanel</name>
    <message>
        <source>Level Set</source>
        <translation>Série de niveaux</translation>
    </message>
    <message>
        <source>Level Se&amp;t</source>
        <translation>&amp;Série de niveaux</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>Open S&amp;et…</source>
        <translation>Ouvrir une s&amp;érie…</translation>
    </message>
    <message>
        <source>New Level &amp;in Set…</source>
        <translation>Nouveau niveau &amp;dans la série…</translation>
    </message>
    <message>
        <source>Play &amp;Set</source>
        <translation>Jouer la &amp;série</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Undo Reorder</source>
        <translation>Annuler le réordonnancement</translation>
    </message>
    <message>
        <source>Redo Reorder</source>
        <translation>Rétablir le réordonnancement</translation>
    </message>
    <message>
        <source>Open Set</source>
        <translation>Ouvrir une série</translation>
    </message>
    <message>
        <source>The folder cannot be opened as a set: %1</source>
        <translation>Le dossier ne peut pas être ouvert comme série : %1</translation>
    </message>
    <message>
        <source>Reorder Set</source>
        <translation>Réordonner la série</translation>
    </message>
    <message numerus="yes">
        <source>Put the levels in this order by renaming %n file(s) with a number in front?</source>
        <translation>
            <numerusform>Mettre les niveaux dans cet ordre en renommant %n fichier avec un numéro devant ?</numerusform>
            <numerusform>Mettre les niveaux dans cet ordre en renommant %n fichiers avec un numéro devant ?</numerusform>
        </translation>
    </message>
    <message>
        <source>The set keeps its order: %1</source>
        <translation>La série garde son ordre : %1</translation>
    </message>
    <message>
        <source>New Level in Set</source>
        <translation>Nouveau niveau dans la série</translation>
    </message>
    <message>
        <source>A set holds at most %1 levels.</source>
        <translation>Une série contient au plus %1 niveaux.</translation>
    </message>
    <message>
        <source>Name of the new level:</source>
        <translation>Nom du nouveau niveau :</translation>
    </message>
    <message>
        <source>A level&apos;s name cannot hold a slash.</source>
        <translation>Le nom d’un niveau ne peut pas contenir de barre oblique.</translation>
    </message>
    <message>
        <source>%1 could not be made: %2</source>
        <translation>%1 n’a pas pu être créé : %2</translation>
    </message>
    <message>
        <source>Play Set</source>
        <translation>Jouer la série</translation>
    </message>
    <message>
        <source>This level cannot be played: %1</source>
        <translation>Ce niveau ne peut pas être joué : %1</translation>
    </message>
</context>
<context>
    <name>editor::DifficultyLine</name>
    <message>
        <source>tightest jump (higher: narrower)</source>
        <translation>saut le plus serré (plus haut : plus étroit)</translation>
    </message>
    <message>
        <source>length</source>
        <translation>durée</translation>
    </message>
</context>
</TS>
