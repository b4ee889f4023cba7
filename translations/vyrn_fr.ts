<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>cli</name>
    <message>
        <source>a closed terminal</source>
        <translation>la fermeture du terminal</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>le signal %1</translation>
    </message>
    <message>
        <source>stopped by %1 before any change to the mouse; nothing was changed</source>
        <translation>arrêté par %1 avant toute modification de la souris ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>Write %1 (%2) from %3 into the mouse? [y/N] </source>
        <translation>Écrire %1 (%2) de %3 dans la souris ? [y/N] </translation>
    </message>
    <message>
        <source>not confirmed; nothing was changed</source>
        <translation>non confirmé ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>the mouse is being written; stopping now could leave it unusable, so the update goes on to its end</source>
        <translation>la souris est en cours d&apos;écriture ; l&apos;arrêter maintenant pourrait la rendre inutilisable, la mise à jour va donc jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>flash: write without asking.</source>
        <translation>flash : écrire sans demander.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout, nothing else there.</source>
        <translation>Un objet JSON par ligne sur stdout, rien d&apos;autre.</translation>
    </message>
    <message>
        <source>The trace of every step and device call on stderr.</source>
        <translation>La trace de chaque étape et de chaque appel à l&apos;appareil sur stderr.</translation>
    </message>
    <message>
        <source>flash: also log into this file, besides the usual log folder.</source>
        <translation>flash : journaliser aussi dans ce fichier, en plus du dossier habituel.</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status : signaler de nouveau chaque changement jusqu&apos;à l&apos;arrêt.</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (voir --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: %2</source>
        <translation>commande inconnue « %1 » : %2</translation>
    </message>
    <message>
        <source>--yes, --log and --if-needed belong to flash</source>
        <translation>--yes, --log et --if-needed vont avec flash</translation>
    </message>
    <message>
        <source>--watch belongs to status</source>
        <translation>--watch va avec status</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>un nom de fichier vide</translation>
    </message>
    <message>
        <source>--sha256 takes 64 hex digits</source>
        <translation>--sha256 attend 64 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>no terminal to confirm on: add --yes to write the mouse without asking; nothing was changed</source>
        <translation>aucun terminal pour confirmer : ajoutez --yes pour écrire sans demander ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>; nothing was changed</source>
        <translation> ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>cannot make sure only one copy runs: %1</source>
        <translation>impossible de garantir qu&apos;une seule copie tourne : %1</translation>
    </message>
    <message>
        <source>the built-in settings %1 are missing</source>
        <translation>les réglages intégrés %1 sont absents</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>%1 s restantes</translation>
    </message>
    <message>
        <source>the log of this run is %1</source>
        <translation>le journal de cette exécution est %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Raison : %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 refusé : %2</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, would be written</source>
        <translation>%1 (%2) dans %3, serait écrit</translation>
    </message>
    <message>
        <source>no mouse plugged in</source>
        <translation>aucune souris branchée</translation>
    </message>
    <message>
        <source>%1 mice plugged in: unplug all but one</source>
        <translation>%1 souris branchées : débranchez-les toutes sauf une</translation>
    </message>
    <message>
        <source>a mouse waiting in its bootloader: flash repairs it</source>
        <translation>une souris attend dans son bootloader : flash la répare</translation>
    </message>
    <message>
        <source>one mouse; its version could not be read (%1)</source>
        <translation>une souris ; sa version n&apos;a pas pu être lue (%1)</translation>
    </message>
    <message>
        <source>The image to use instead of the update.bin found as above.</source>
        <translation>L&apos;image à utiliser au lieu de l&apos;update.bin trouvé comme ci-dessus.</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); try again once it has ended</source>
        <translation>une autre copie de l&apos;outil est en cours (%1) ; réessayez quand elle sera terminée</translation>
    </message>
    <message>
        <source>Next step: %1</source>
        <translation>Étape suivante : %1</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater/update.bin in
~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>Met à jour le micrologiciel de la VYRN 303 Optical Gaming Mouse, avec le même moteur que la
fenêtre vyrn-updater. La bibliothèque de l&apos;appareil est prise dans le dossier du programme.
Sans --image, update.bin est cherché à côté du programme, puis en tant que
vyrn-updater/update.bin dans ~/.local/share, /usr/local/share et /usr/share
(XDG_DATA_HOME et XDG_DATA_DIRS).</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>la sortie n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>image %1 refused: its SHA-256 is %2, not the expected %3</source>
        <translation>image %1 refusée : son SHA-256 est %2, et non %3 comme attendu</translation>
    </message>
    <message>
        <source>image %1 refused: it could not be read to check its SHA-256 (%2)</source>
        <translation>image %1 refusée : impossible de la lire pour vérifier son SHA-256 (%2)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>size</source>
        <translation>taille</translation>
    </message>
    <message>
        <source>product</source>
        <translation>produit</translation>
    </message>
    <message>
        <source>ROM length</source>
        <translation>longueur ROM</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>valeur de contrôle</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>verdict</translation>
    </message>
    <message>
        <source>would be written</source>
        <translation>serait écrite</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refusée : %1</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>library</source>
        <translation>bibliothèque</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problème</translation>
    </message>
    <message>
        <source>state</source>
        <translation>état</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>listées</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>identity</source>
        <translation>identifiant</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>à jour</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lecture</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>résumé</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>stamps</source>
        <translation>inscrit</translation>
    </message>
    <message>
        <source>identity %1 and a fresh GUID, version %2</source>
        <translation>identifiant %1 suivi d&apos;un nouveau GUID, version %2</translation>
    </message>
    <message>
        <source>--wait belongs to flash</source>
        <translation>--wait appartient à flash</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to %1</source>
        <translation>--wait attend un nombre de secondes de 0 à %1</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); waiting up to %2 s for it to end</source>
        <translation>une autre copie de l&apos;outil tourne (%1) ; attente de sa fin, jusqu&apos;à %2 s</translation>
    </message>
    <message>
        <source>the name that keeps the tool to one copy at a time is held by %1; no copy of the tool can work on the mouse until that program ends (an administrator can end it)</source>
        <translation>le nom qui limite l&apos;outil à une seule copie est tenu par %1 ; aucune copie de l&apos;outil ne peut travailler sur la souris tant que ce programme tourne (un administrateur peut l&apos;arrêter)</translation>
    </message>
    <message>
        <source>Up to date: the mouse already holds %1 (%2); nothing was written</source>
        <translation>À jour : la souris contient déjà %1 (%2) ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>Souris : %1</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, already in the mouse</source>
        <translation>%1 (%2) dans %3, déjà dans la souris</translation>
    </message>
    <message>
        <source>one mouse; its firmware is not known to this computer</source>
        <translation>une souris ; son micrologiciel est inconnu de cet ordinateur</translation>
    </message>
    <message>
        <source>one mouse, holding this image: firmware %1 (%2), written here</source>
        <translation>une souris contenant cette image : micrologiciel %1 (%2), écrit ici</translation>
    </message>
    <message>
        <source>one mouse, firmware %1 (%2) written here, not this image</source>
        <translation>une souris, micrologiciel %1 (%2) écrit ici, pas cette image</translation>
    </message>
    <message>
        <source>already in the mouse; flash --if-needed writes nothing</source>
        <translation>déjà dans la souris ; flash --if-needed n&apos;écrit rien</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>simulée</translation>
    </message>
    <message>
        <source>yes: our simulated library, not a real mouse</source>
        <translation>oui : notre bibliothèque simulée, pas une vraie souris</translation>
    </message>
    <message>
        <source>stamp</source>
        <translation>tampon</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>micrologiciel</translation>
    </message>
    <message>
        <source>%1 (%2), check value %3, written here on %4</source>
        <translation>%1 (%2), valeur de contrôle %3, écrit ici le %4</translation>
    </message>
    <message>
        <source>not known to this computer</source>
        <translation>inconnu de cet ordinateur</translation>
    </message>
    <message>
        <source>yes: it holds this image</source>
        <translation>oui : elle contient cette image</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Image : %1</translation>
    </message>
    <message>
        <source>Another copy of the tool is running (%1); it is not updating the mouse</source>
        <translation>Une autre copie de l&apos;outil tourne (%1) ; elle ne met pas la souris à jour</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1): %2</source>
        <translation>Une autre copie de l&apos;outil met la souris à jour (%1) : %2</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1)</source>
        <translation>Une autre copie de l&apos;outil met la souris à jour (%1)</translation>
    </message>
    <message>
        <source>Mouse, as that copy last saw it: %1</source>
        <translation>Souris, telle que cette copie l&apos;a vue en dernier : %1</translation>
    </message>
    <message>
        <source>Mouse: that copy has not looked at it yet</source>
        <translation>Souris : cette copie ne l&apos;a pas encore regardée</translation>
    </message>
    <message>
        <source>the log of this run, %1, is incomplete: %2</source>
        <translation>le journal de cette exécution, %1, est incomplet : %2</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Codes de sortie :</translation>
    </message>
    <message>
        <source>success (info: the image would be written and one mouse or a bootloader answers)</source>
        <translation>succès (info : l&apos;image serait écrite et une souris ou un bootloader répond)</translation>
    </message>
    <message>
        <source>usage error, or the update was not confirmed</source>
        <translation>erreur d&apos;utilisation, ou mise à jour non confirmée</translation>
    </message>
    <message>
        <source>no mouse, or more than one (nothing was changed)</source>
        <translation>aucune souris, ou plus d&apos;une (rien n&apos;a été modifié)</translation>
    </message>
    <message>
        <source>the device library is missing or incomplete, or the tool cannot work here (built-in settings missing, or the one-copy guard could not be made)</source>
        <translation>la bibliothèque de l&apos;appareil manque ou est incomplète, ou l&apos;outil ne peut pas fonctionner ici (réglages intégrés absents, ou verrou d&apos;exemplaire unique impossible)</translation>
    </message>
    <message>
        <source>the mouse failed during the update: it may need another run (info, --version, --help: their output could not be written)</source>
        <translation>la souris a échoué pendant la mise à jour : elle peut demander une autre exécution (info, --version, --help : leur sortie n&apos;a pas pu être écrite)</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C before the mouse was changed (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</source>
        <translation>arrêté par Ctrl+C avant toute modification de la souris (131 : Ctrl+\, 143 : SIGTERM, 129 : SIGHUP)</translation>
    </message>
    <message>
        <source>what this run wrote is not recorded: %1</source>
        <translation>ce que cette exécution a écrit n&apos;est pas enregistré : %1</translation>
    </message>
    <message>
        <source>one mouse, being written by another copy of the tool</source>
        <translation>une souris, en cours d&apos;écriture par une autre copie de l&apos;outil</translation>
    </message>
    <message>
        <source>one mouse; its last update here did not finish, so what it holds is not known</source>
        <translation>une souris ; sa dernière mise à jour ici n&apos;a pas abouti, son contenu n&apos;est donc pas connu</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Shows the image (and whether it would be written) and the mouse: how many are
          listed, whether a bootloader answers, and the identity and version it holds.</source>
        <translation>Affiche l&apos;image (et si elle serait écrite) et la souris : combien sont listées,
          si un bootloader répond, et l&apos;identifiant et la version qu&apos;elle porte.</translation>
    </message>
    <message>
        <source>The image and the mouse in one report (a JSON object with --json): no
          mouse, one in normal mode, one in its bootloader, several, or no library.
          With --watch, a report on every change until Ctrl+C or SIGTERM (exit 0).</source>
        <translation>L&apos;image et la souris en un seul rapport (un objet JSON avec --json) : aucune
          souris, une en mode normal, une dans son bootloader, plusieurs, ou pas de
          bibliothèque. Avec --watch, un rapport à chaque changement jusqu&apos;à Ctrl+C ou
          SIGTERM (code 0).</translation>
    </message>
    <message>
        <source>The whole update, as the window&apos;s UPDATE button runs it, including the
          recovery of a mouse left in its bootloader. Asks first when standard input is
          a terminal; without a terminal --yes is required.</source>
        <translation>La mise à jour complète, comme la lance le bouton INSTALLER de la fenêtre, y
          compris la réparation d&apos;une souris restée dans son bootloader. Demande d&apos;abord
          si l&apos;entrée standard est un terminal ; sans terminal, --yes est obligatoire.</translation>
    </message>
    <message>
        <source>--json never asks: flash --json needs --yes. Every JSON object carries &quot;schema&quot;:%1.</source>
        <translation>--json ne demande jamais rien : flash --json exige --yes. Chaque objet JSON porte &quot;schema&quot;:%1.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C, Ctrl+\ and SIGTERM end the tool before the first change of the mouse, with
nothing changed; from that change on they are held off (and said so once) and the
update goes on to its end.</source>
        <translation>Chaque commande prend le verrou d&apos;exemplaire unique que prend aussi la fenêtre, pour que rien
ne dérange une souris qu&apos;une autre copie est en train d&apos;écrire. Tant qu&apos;une autre copie du même
utilisateur tourne, info et status l&apos;interrogent au lieu de la souris (code 0) ; flash dit laquelle
tourne et se termine avec %1, aussitôt ou après --wait. VYRN_INSTANCE_NAME sépare les copies de
test (avec la bibliothèque simulée seulement).
Ctrl+C, Ctrl+\ et SIGTERM arrêtent l&apos;outil avant la première modification de la souris, sans
rien changer ; à partir de cette modification, ils sont retenus (et cela est dit une fois) et
la mise à jour va jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>flash: write nothing when this computer wrote this image into the plugged-in mouse (its records say so), and end with success.</source>
        <translation>flash : ne rien écrire et finir avec succès si cet ordinateur a écrit cette image dans la souris branchée (selon ses registres).</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits): exit %1 before any device call.</source>
        <translation>Refuser l&apos;image avant tout appel à l&apos;appareil si son SHA-256 n&apos;est pas celui-ci (64 chiffres hexadécimaux) : code %1.</translation>
    </message>
    <message>
        <source>flash: while another copy runs, wait up to this many seconds for it to end before giving up (%1).</source>
        <translation>flash : si une autre copie tourne, attendre sa fin jusqu&apos;à ce nombre de secondes avant d&apos;abandonner (%1).</translation>
    </message>
    <message>
        <source>image refused: missing, unreadable, damaged, for another product, or another SHA-256 than --sha256</source>
        <translation>image refusée : absente, illisible, endommagée, pour un autre produit, ou un autre SHA-256 que --sha256</translation>
    </message>
    <message>
        <source>another copy of the tool (window or command line) is running, or another program holds the one-copy name</source>
        <translation>une autre copie de l&apos;outil (fenêtre ou ligne de commande) est en cours, ou un autre programme tient le nom de copie unique</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 exige une valeur</translation>
    </message>
    <message>
        <source>records</source>
        <translation>registres</translation>
    </message>
    <message>
        <source>not used: %1</source>
        <translation>non utilisés : %1</translation>
    </message>
    <message>
        <source>info, status, flash or report.</source>
        <translation>info, status, flash ou report.</translation>
    </message>
    <message>
        <source>report: write it into this file instead of standard output.</source>
        <translation>report : écrire dans ce fichier au lieu de la sortie standard.</translation>
    </message>
    <message>
        <source>report: mask identities, device instance paths and the home folder.</source>
        <translation>report : masquer les identités, les chemins d&apos;instance des périphériques et le dossier personnel.</translation>
    </message>
    <message>
        <source>name one command: info, status, flash or report</source>
        <translation>indiquez une commande : info, status, flash ou report</translation>
    </message>
    <message>
        <source>--output and --redact belong to report</source>
        <translation>--output et --redact s&apos;emploient avec report</translation>
    </message>
    <message>
        <source>report writes a file, not JSON</source>
        <translation>report écrit un fichier, pas du JSON</translation>
    </message>
    <message>
        <source>One file for support: the tool and the system, the device library
          (its size, SHA-256, kind, version record and exports), the image, the
          mouse as it answers now, the records of what this computer wrote and
          the last runs&apos; logs, which vyrn-replay replays. --redact masks
          identities, device instance paths and the home folder, keeping their
          shape; -o FILE writes it into FILE.</source>
        <translation>Un fichier pour l&apos;assistance : l&apos;outil et le système, la bibliothèque
          de périphérique (taille, SHA-256, type, informations de version et
          exports), le fichier, la souris telle qu&apos;elle répond maintenant, les
          enregistrements de ce que cet ordinateur a écrit et les journaux des
          dernières exécutions, que vyrn-replay rejoue. --redact masque les
          identités, les chemins d&apos;instance des périphériques et le dossier
          personnel en gardant leur forme ; -o FICHIER écrit dans FICHIER.</translation>
    </message>
    <message>
        <source>the report could not be written: %1</source>
        <translation>le rapport n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>report written to %1 (%2 bytes)</source>
        <translation>rapport écrit dans %1 (%2 octets)</translation>
    </message>
    <message>
        <source>the report could not be written to %1: %2</source>
        <translation>le rapport n&apos;a pas pu être écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater\update.bin in
%LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>Met à jour le micrologiciel de la VYRN 303 Optical Gaming Mouse, avec le même moteur que la
fenêtre vyrn-updater. La bibliothèque de l&apos;appareil est prise dans le dossier du programme.
Sans --image, update.bin est cherché à côté du programme, puis en tant que
vyrn-updater\update.bin dans %LOCALAPPDATA% et C:\ProgramData.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C at flash&apos;s question ends the tool with nothing changed; from the first change of
the mouse on, Ctrl+C and Ctrl+Break are held off (and said so once) and the update goes
on to its end.</source>
        <translation>Chaque commande prend le verrou d&apos;exemplaire unique que prend aussi la fenêtre, pour que rien
ne dérange une souris qu&apos;une autre copie est en train d&apos;écrire. Tant qu&apos;une autre copie du même
utilisateur tourne, info et status l&apos;interrogent au lieu de la souris (code 0) ; flash dit laquelle
tourne et se termine avec %1, aussitôt ou après --wait. VYRN_INSTANCE_NAME sépare les copies de
test (avec la bibliothèque simulée seulement).
Ctrl+C à la question de flash arrête l&apos;outil sans rien changer ; à partir de la première
modification de la souris, Ctrl+C et Ctrl+Pause sont retenus (et cela est dit une fois) et
la mise à jour va jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C at flash&apos;s question, before the mouse was changed</source>
        <translation>arrêté par Ctrl+C à la question de flash, avant toute modification de la souris</translation>
    </message>
    <message>
        <source>the mouse was replaced while the question waited (now: %1); that one was not confirmed, so nothing was changed</source>
        <translation>la souris a été remplacée pendant que la question attendait (maintenant : %1) ; celle-ci n&apos;a pas été confirmée, donc rien n&apos;a été modifié</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>The language of the messages: de, en, pt_BR, ... (C: as written).</source>
        <translation>La langue des messages : de, en, pt_BR, ... (C : tels qu&apos;écrits).</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments :</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <source>The image is too short: %1 bytes, at least %2</source>
        <translation>Image trop courte : %1 octets, au moins %2</translation>
    </message>
    <message>
        <source>The image is too long: %1 bytes, at most %2</source>
        <translation>Image trop longue : %1 octets, au plus %2</translation>
    </message>
    <message>
        <source>The image is for another product: code %1, this mouse takes %2</source>
        <translation>Image pour un autre produit : code %1, cette souris : %2</translation>
    </message>
    <message>
        <source>The image is damaged: its reserved word is 0x%1, not 0</source>
        <translation>Image endommagée : mot réservé 0x%1 au lieu de 0</translation>
    </message>
    <message>
        <source>The image&apos;s ROM length %1 is out of range 1..%2</source>
        <translation>Longueur de ROM %1 de l&apos;image hors de 1..%2</translation>
    </message>
    <message>
        <source>%1; its name holds bytes that are not UTF-8 (shown as %2), and this tool cannot open it by that name</source>
        <translation>%1 ; son nom contient des octets qui ne sont pas de l&apos;UTF-8 (affichés %2) et cet outil ne peut pas l&apos;ouvrir sous ce nom</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 %2</source>
        <translation>Impossible d&apos;ouvrir le fichier de mise à jour ! %1 %2</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 is not a regular file</source>
        <translation>Impossible d&apos;ouvrir le fichier de mise à jour ! %1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Not find %1! No file at %2</source>
        <translation>%1 introuvable ! Aucun fichier à %2</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>No device library at %1: put the vendor&apos;s %2 into %3</source>
        <translation>Aucune bibliothèque de l&apos;appareil à %1 : placez le %2 du fabricant dans %3</translation>
    </message>
    <message>
        <source>The device library %1 could not be loaded (%2): put the vendor&apos;s %3 there</source>
        <translation>La bibliothèque de l&apos;appareil %1 n&apos;a pas pu être chargée (%2) : placez-y le %3 du fabricant</translation>
    </message>
    <message>
        <source>The device library %1 is incomplete: it lacks %2; put the vendor&apos;s %3 there</source>
        <translation>La bibliothèque de l&apos;appareil %1 est incomplète : il lui manque %2 ; placez-y le %3 du fabricant</translation>
    </message>
    <message>
        <source>%1 is a %2-bit library; this program is %3-bit: put the vendor&apos;s %3-bit %4 there</source>
        <translation>%1 est une bibliothèque %2 bits ; ce programme est en %3 bits : placez-y le %4 %3 bits du fabricant</translation>
    </message>
    <message>
        <source>%1 is a library for %2; this program is for %3: put the vendor&apos;s %4 for %3 there</source>
        <translation>%1 est une bibliothèque pour %2 ; ce programme est pour %3 : placez-y le %4 du fabricant pour %3</translation>
    </message>
    <message>
        <source>%1 is not a device library: choose the vendor&apos;s %2</source>
        <translation>%1 n&apos;est pas une bibliothèque de l&apos;appareil : choisissez le %2 du fabricant</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 cannot be put into %2: %3</source>
        <translation>Impossible de placer %1 dans %2 : %3</translation>
    </message>
</context>
<context>
    <name>missing_library</name>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>缺少%1，程序无法正常使用</source>
        <translation>%1 est introuvable ; le programme ne peut pas fonctionner correctement</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无法使用%1，程序无法正常使用</source>
        <translation>%1 est inutilisable ; le programme ne peut pas fonctionner correctement</translation>
    </message>
    <message>
        <source>选择%1…</source>
        <translation>Choisir %1…</translation>
    </message>
    <message>
        <source>选择%1</source>
        <translation>Choisir %1</translation>
    </message>
</context>
<context>
    <name>next_step</name>
    <message>
        <source>Put update.bin beside the program or in ~/.local/share/vyrn-updater/, or choose another file.</source>
        <translation>Mettez update.bin près du programme ou dans ~/.local/share/vyrn-updater/, ou un autre fichier.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or choose another file.</source>
        <translation>Vérifiez le nom du fichier ou choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Rename the file so that its name is UTF-8 text, or choose another file.</source>
        <translation>Renommez le fichier avec un nom en UTF-8, ou choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Choose a readable image file.</source>
        <translation>Choisissez un fichier image lisible.</translation>
    </message>
    <message>
        <source>Choose an update.bin made for the VYRN 303.</source>
        <translation>Choisissez un update.bin prévu pour la VYRN 303.</translation>
    </message>
    <message>
        <source>Put the device library %1 beside the program, then start the tool again.</source>
        <translation>Placez la bibliothèque %1 près du programme, puis relancez l&apos;outil.</translation>
    </message>
    <message>
        <source>Plug the mouse in and update again.</source>
        <translation>Branchez la souris et relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the VYRN 303 plugged in and update again.</source>
        <translation>Débranchez l&apos;autre souris, ne gardez que la VYRN 303 et relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Unplug the mouse, plug it in again and update again.</source>
        <translation>Débranchez la souris, rebranchez-la et relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in and update again.</source>
        <translation>Laissez la souris branchée et relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Unplug the working mouse, then update again to repair the other one.</source>
        <translation>Débranchez la souris qui fonctionne, puis relancez pour réparer l’autre.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the updated one plugged in and update again.</source>
        <translation>Débranchez l’autre souris, ne laissez branchée que celle mise à jour et relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Plug the mouse back in and update again.</source>
        <translation>Rebranchez la souris et relancez la mise à jour.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program or in %LOCALAPPDATA%\vyrn-updater, or choose a file.</source>
        <translation>Mettez update.bin près du programme ou dans %LOCALAPPDATA%\vyrn-updater.</translation>
    </message>
</context>
<context>
    <name>one_copy</name>
    <message>
        <source>Another copy of the tool is running (%1).</source>
        <translation>Une autre copie de l&apos;outil est en cours (%1).</translation>
    </message>
    <message>
        <source>One copy at a time works on the mouse: try again once it has ended.</source>
        <translation>Une seule copie à la fois agit sur la souris : réessayez quand elle sera terminée.</translation>
    </message>
    <message>
        <source>a window or the command line</source>
        <translation>une fenêtre ou la ligne de commande</translation>
    </message>
    <message>
        <source>another user&apos;s window</source>
        <translation>la fenêtre d&apos;un autre utilisateur</translation>
    </message>
    <message>
        <source>another user&apos;s command line</source>
        <translation>la ligne de commande d&apos;un autre utilisateur</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>la fenêtre</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>la ligne de commande</translation>
    </message>
    <message>
        <source>The tool cannot start: its one-copy name is held by %1.</source>
        <translation>L&apos;outil ne peut pas démarrer : son nom de copie unique est tenu par %1.</translation>
    </message>
    <message>
        <source>No copy of the tool can work on the mouse until that program ends. An administrator can end it.</source>
        <translation>Aucune copie de l&apos;outil ne peut travailler sur la souris tant que ce programme tourne. Un administrateur peut l&apos;arrêter.</translation>
    </message>
    <message>
        <source>account %1, program %2, process %3</source>
        <translation>compte %1, programme %2, processus %3</translation>
    </message>
    <message>
        <source>account %1</source>
        <translation>compte %1</translation>
    </message>
    <message>
        <source>a program that does not answer as this tool: %1</source>
        <translation>un programme qui ne répond pas comme cet outil : %1</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>Switching the mouse to its bootloader</source>
        <translation>Passage de la souris en mode bootloader</translation>
    </message>
    <message>
        <source>Waiting for the bootloader</source>
        <translation>Attente du bootloader</translation>
    </message>
    <message>
        <source>Erasing the ROM</source>
        <translation>Effacement de la ROM</translation>
    </message>
    <message>
        <source>Writing block %1 of %2</source>
        <translation>Écriture du bloc %1 sur %2</translation>
    </message>
    <message>
        <source>Checking the ROM</source>
        <translation>Vérification de la ROM</translation>
    </message>
    <message>
        <source>Restarting the mouse</source>
        <translation>Redémarrage de la souris</translation>
    </message>
    <message>
        <source>Stamping the identity</source>
        <translation>Écriture de l&apos;identifiant</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>%1, %2 s left</source>
        <translation>%1, %2 s restantes</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>Arrêté à : %1</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in until the update has finished.</source>
        <translation>Laissez la souris branchée jusqu&apos;à la fin de la mise à jour.</translation>
    </message>
</context>
<context>
    <name>reason</name>
    <message>
        <source>%1 is missing from the device library</source>
        <translation>%1 manque dans la bibliothèque de l&apos;appareil</translation>
    </message>
    <message>
        <source>%1 returned %2</source>
        <translation>%1 a renvoyé %2</translation>
    </message>
    <message>
        <source>%1 No mouse was listed (%2) and no bootloader answered (%3)</source>
        <translation>%1 Aucune souris listée (%2) et aucun bootloader n&apos;a répondu (%3)</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! %1 mice are connected; only one may be while updating</source>
        <translation>Appareil en conflit détecté : débranchez-le puis relancez la mise à jour ! %1 souris sont branchées ; une seule est permise pendant la mise à jour</translation>
    </message>
    <message>
        <source>Failed to switch to bootloader mode! %1</source>
        <translation>Échec du passage en mode bootloader ! %1</translation>
    </message>
    <message>
        <source>Clean the Rom failed... %1</source>
        <translation>Échec de l&apos;effacement de la ROM... %1</translation>
    </message>
    <message>
        <source>Check Rom failure! %1 for ROM length %2, check value 0x%3</source>
        <translation>Échec de la vérification de la ROM ! %1 pour une longueur de ROM de %2, valeur de contrôle 0x%3</translation>
    </message>
    <message>
        <source>Stopped before the mouse was changed; nothing was written</source>
        <translation>Arrêté avant toute modification de la souris ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Found Devices Failed! The bootloader did not appear after %1 presence tests over %2 s (%3)</source>
        <translation>Échec de la recherche de l&apos;appareil ! Le bootloader n&apos;est pas apparu après %1 tests de présence en %2 s (%3)</translation>
    </message>
    <message>
        <source>Failed to write Rom... ROM length %1 does not fit the image</source>
        <translation>Échec de l&apos;écriture de la ROM... la longueur de ROM %1 ne tient pas dans l&apos;image</translation>
    </message>
    <message>
        <source>Failed to write Rom... block %1 of %2, offset %3, result %4</source>
        <translation>Échec de l&apos;écriture de la ROM... bloc %1 sur %2, décalage %3, résultat %4</translation>
    </message>
    <message>
        <source>Failed to write Rom... %1</source>
        <translation>Échec de l&apos;écriture de la ROM... %1</translation>
    </message>
    <message>
        <source>no device library</source>
        <translation>aucune bibliothèque de l&apos;appareil</translation>
    </message>
    <message>
        <source>%1 mice listed after the restart (%2); exactly one must answer</source>
        <translation>%1 souris listées après le redémarrage (%2) ; exactement une doit répondre</translation>
    </message>
    <message>
        <source>no GUID could be created for a fresh identity; nothing was written</source>
        <translation>impossible de créer un GUID pour un nouvel identifiant ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>writing the identity: %1</source>
        <translation>écriture de l&apos;identifiant : %1</translation>
    </message>
    <message>
        <source>reading the identity back: %1</source>
        <translation>relecture de l&apos;identifiant : %1</translation>
    </message>
    <message>
        <source>the identity read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>l&apos;identifiant relu est « %1 », écrit « %2 »</translation>
    </message>
    <message>
        <source>the version read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>la version relue est « %1 », écrite « %2 »</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! One mouse is listed and a bootloader answers too (%1); only one may be connected while updating</source>
        <translation>Périphérique en conflit détecté, débranchez-le puis relancez la mise à jour ! Une souris est listée et un chargeur d’amorçage répond aussi (%1) ; un seul peut être branché pendant la mise à jour</translation>
    </message>
    <message>
        <source>another mouse is listed after the restart (%1), not the updated one (%2); nothing was written to it</source>
        <translation>une autre souris est listée après le redémarrage (%1), pas celle mise à jour (%2) ; rien n’y a été écrit</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Update Success。。。</source>
        <translation>Mise à jour réussie.</translation>
    </message>
    <message>
        <source>Update Failed!</source>
        <translation>Échec de la mise à jour !</translation>
    </message>
    <message>
        <source>Device is not connected!</source>
        <translation>L&apos;appareil n&apos;est pas connecté !</translation>
    </message>
    <message>
        <source>Reboot the device fails...</source>
        <translation>Échec du redémarrage de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Write FWVer Failed...</source>
        <translation>Échec de l&apos;écriture de la version du micrologiciel...</translation>
    </message>
    <message>
        <source>Open updateFile failed!</source>
        <translation>Impossible d&apos;ouvrir le fichier de mise à jour !</translation>
    </message>
    <message>
        <source>Updating。。。</source>
        <translation>Mise à jour en cours...</translation>
    </message>
    <message>
        <source>Find update device...</source>
        <translation>Recherche de l&apos;appareil à mettre à jour...</translation>
    </message>
    <message>
        <source>Initializing the device...</source>
        <translation>Initialisation de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Writing to the device...</source>
        <translation>Écriture sur l&apos;appareil...</translation>
    </message>
    <message>
        <source>Start checking Rom...</source>
        <translation>Vérification de la ROM...</translation>
    </message>
    <message>
        <source>Restarting the device......</source>
        <translation>Redémarrage de l&apos;appareil......</translation>
    </message>
    <message>
        <source>Update Complete!</source>
        <translation>Mise à jour terminée !</translation>
    </message>
    <message>
        <source>Device library not found!</source>
        <translation>Bibliothèque de l&apos;appareil introuvable !</translation>
    </message>
    <message>
        <source>Device library cannot be used!</source>
        <translation>Bibliothèque de l&apos;appareil inutilisable !</translation>
    </message>
    <message>
        <source>Not find %1!</source>
        <translation>%1 introuvable !</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Plug in the mouse</source>
        <translation>Branchez la souris</translation>
    </message>
    <message>
        <source>%1 mice are plugged in: unplug all but one</source>
        <translation>%1 souris branchées : débranchez-les toutes sauf une</translation>
    </message>
    <message>
        <source>The mouse is waiting in its bootloader: press UPDATE to repair it</source>
        <translation>Souris en attente dans son bootloader : INSTALLER la répare</translation>
    </message>
    <message>
        <source>The device library in %1 cannot be used</source>
        <translation>La bibliothèque de l&apos;appareil dans %1 est inutilisable</translation>
    </message>
    <message>
        <source>Put the vendor&apos;s device library into %1</source>
        <translation>Placez la bibliothèque du fabricant dans %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>An update was interrupted; UPDATE writes the firmware again</source>
        <translation>Une mise à jour a été interrompue ; INSTALLER réécrit le micrologiciel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the updater; not while an update runs</source>
        <translation>Ferme l&apos;outil de mise à jour ; impossible pendant une mise à jour</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Writes update.bin into the mouse, which must be the only one plugged in</source>
        <translation>Écrit update.bin dans la souris, qui doit être la seule branchée</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>How the update goes or how it ended</source>
        <translation>Déroulement ou résultat de la mise à jour</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>The version in update.bin</source>
        <translation>La version contenue dans update.bin</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>The mouse this tool updates</source>
        <translation>La souris que cet outil met à jour</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Barre de titre</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>Faites glisser pour déplacer la fenêtre</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progression de la mise à jour</translation>
    </message>
    <message>
        <source>VYRN 303 firmware updater</source>
        <translation>Mise à jour du micrologiciel VYRN 303</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>État : %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Raison : %1</translation>
    </message>
    <message>
        <source>Image version: %1</source>
        <translation>Version de l&apos;image : %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Heure : %1</translation>
    </message>
    <message>
        <source>no update yet</source>
        <translation>aucune mise à jour pour le moment</translation>
    </message>
    <message>
        <source>Log file: %1</source>
        <translation>Fichier journal : %1</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Copier les détails</translation>
    </message>
    <message>
        <source>Open log folder</source>
        <translation>Ouvrir le dossier des journaux</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>No program to open folders was found. The logs are in:</source>
        <translation>Aucun programme pour ouvrir les dossiers n&apos;a été trouvé. Les journaux sont dans :</translation>
    </message>
    <message>
        <source>The mouse is being written: the window closes only after the update.</source>
        <translation>Écriture de la souris en cours : la fenêtre se fermera après la mise à jour.</translation>
    </message>
    <message>
        <source>Mouse connected; it did not say what it holds</source>
        <translation>Souris branchée ; contenu illisible</translation>
    </message>
    <message>
        <source>Mouse connected; its firmware is not known to this computer</source>
        <translation>Souris branchée ; micrologiciel inconnu ici</translation>
    </message>
    <message>
        <source>The mouse already holds this file (firmware %1)</source>
        <translation>La souris a déjà ce fichier (micrologiciel %1)</translation>
    </message>
    <message>
        <source>Mouse: firmware %1 (written here). This file: %2 — press UPDATE</source>
        <translation>Souris : %1 (écrit ici). Ce fichier : %2 — appuyez sur UPDATE</translation>
    </message>
    <message>
        <source>Stamp: identity %1, version %2</source>
        <translation>Tampon : identité %1, version %2</translation>
    </message>
    <message>
        <source>Firmware %1, check value 0x%2, written here on %3</source>
        <translation>Micrologiciel %1, valeur de contrôle 0x%2, écrit ici le %3</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: it was written elsewhere, by another tool, or before records were kept</source>
        <translation>Micrologiciel inconnu de cet ordinateur : écrit ailleurs, par un autre outil ou avant la tenue des registres</translation>
    </message>
    <message>
        <source>Simulated mouse library, not a real mouse</source>
        <translation>Bibliothèque de souris simulée, pas une vraie souris</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>Souris : %1</translation>
    </message>
    <message>
        <source>Also: %1</source>
        <translation>Aussi : %1</translation>
    </message>
    <message>
        <source>%1 (incomplete: %2)</source>
        <translation>%1 (incomplet : %2)</translation>
    </message>
    <message>
        <source>Drop a readable image file on the window.</source>
        <translation>Déposez un fichier image lisible sur la fenêtre.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program, or drop an image file on the window.</source>
        <translation>Mettez update.bin près du programme, ou déposez une image sur la fenêtre.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or drop another image file on the window.</source>
        <translation>Vérifiez le nom du fichier, ou déposez-en un autre sur la fenêtre.</translation>
    </message>
    <message>
        <source>The mouse now holds this file. UPDATE writes the same file again.</source>
        <translation>La souris contient maintenant ce fichier. INSTALLER écrit à nouveau le même fichier.</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: the last update here did not finish</source>
        <translation>Micrologiciel inconnu de cet ordinateur : la dernière mise à jour ici n&apos;a pas abouti</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Registres : %1</translation>
    </message>
    <message>
        <source>Save a report for support…</source>
        <translation>Enregistrer un rapport pour l&apos;assistance…</translation>
    </message>
    <message>
        <source>Save a report for support</source>
        <translation>Enregistrer un rapport pour l&apos;assistance</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>Le rapport n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>Asked to end: the tool ends once the mouse is updated.</source>
        <translation>Fermeture demandée : l’outil se ferme dès que la souris est mise à jour.</translation>
    </message>
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;MISE À JOUR &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;DU LOGICIEL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>INSTALLER</translation>
    </message>
</context>
<context>
    <name>window_help</name>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse in a small window: plug the mouse in and press UPDATE. vyrn-update does the same from the command line.</source>
        <translation>Met à jour le micrologiciel de la souris VYRN 303 Optical Gaming Mouse dans une petite fenêtre : branchez la souris et appuyez sur INSTALLER. vyrn-update fait de même en ligne de commande.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater/update.bin in ~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>Sans image, update.bin est cherché à côté du programme, puis comme vyrn-updater/update.bin dans ~/.local/share, /usr/local/share et /usr/share (XDG_DATA_HOME et XDG_DATA_DIRS).</translation>
    </message>
    <message>
        <source>The firmware image to write.</source>
        <translation>L&apos;image du micrologiciel à écrire.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater\update.bin in %LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>Sans image, update.bin est cherché à côté du programme, puis comme vyrn-updater\update.bin dans %LOCALAPPDATA% et C:\ProgramData.</translation>
    </message>
</context>
</TS>
