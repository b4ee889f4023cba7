<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Souris en attente dans son bootloader : METTRE À JOUR la répare</translation>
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
        <translation>Souris connectée avec %1 : METTRE À JOUR inscrit %2</translation>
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
        <translation>Une mise à jour a été interrompue ; METTRE À JOUR réécrit le micrologiciel</translation>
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
        <translation>METTRE À JOUR</translation>
    </message>
</context>
</TS>
