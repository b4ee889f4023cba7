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
        <source>stopped by %1 before the mouse was touched; nothing was changed</source>
        <translation>arrêté par %1 avant de toucher la souris ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>Up to date: the mouse already carries version %1; nothing was written</source>
        <translation>À jour : la souris a déjà la version %1 ; rien n&apos;a été écrit</translation>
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
        <source>info, status or flash.</source>
        <translation>info, status ou flash.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Affiche la version.</translation>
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
        <source>flash: write nothing when the mouse already carries this tool&apos;s identity and version.</source>
        <translation>flash : ne rien écrire si la souris a déjà l&apos;identifiant et la version de cet outil.</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits).</source>
        <translation>Refuser l&apos;image si son SHA-256 n&apos;est pas celui-ci (64 chiffres hexadécimaux).</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status : signaler de nouveau chaque changement jusqu&apos;à l&apos;arrêt.</translation>
    </message>
    <message>
        <source>The language of the messages (de, pt_BR, …; C for English).</source>
        <translation>La langue des messages (de, pt_BR, … ; C pour l&apos;anglais).</translation>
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
        <source>name one command: info, status or flash</source>
        <translation>indiquez une commande : info, status ou flash</translation>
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
        <source>one mouse, no version stamped yet</source>
        <translation>une souris, aucune version inscrite pour l&apos;instant</translation>
    </message>
    <message>
        <source>one mouse, version %1 (%2)</source>
        <translation>une souris, version %1 (%2)</translation>
    </message>
    <message>
        <source>already the version this tool stamps</source>
        <translation>déjà la version qu&apos;inscrit cet outil</translation>
    </message>
    <message>
        <source>this tool stamps %1</source>
        <translation>cet outil inscrit %1</translation>
    </message>
    <message>
        <source>Mouse: %1
Image: %2
</source>
        <translation>Souris : %1
Image : %2
</translation>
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
        <source>Not find update.bin!</source>
        <translation>update.bin introuvable !</translation>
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
        <source>Mouse connected; it did not say its version</source>
        <translation>Souris connectée ; elle n&apos;a pas indiqué sa version</translation>
    </message>
    <message>
        <source>Mouse connected, no version stamped yet</source>
        <translation>Souris connectée, aucune version inscrite pour l&apos;instant</translation>
    </message>
    <message>
        <source>Mouse connected with %1: already up to date</source>
        <translation>Souris connectée avec %1 : déjà à jour</translation>
    </message>
    <message>
        <source>Mouse connected with %1: UPDATE stamps %2</source>
        <translation>Souris connectée avec %1 : INSTALLER inscrit %2</translation>
    </message>
    <message>
        <source>Identity %1, version %2</source>
        <translation>Identifiant %1, version %2</translation>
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
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;MISE À JOUR &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;DU LOGICIEL&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>INSTALLER</translation>
    </message>
</context>
</TS>
