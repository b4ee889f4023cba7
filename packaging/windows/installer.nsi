; The Windows installer, built by makensis from the folder the build lays out
; for it (packaging/windows/CMakeLists.txt passes every -D below):
;   VERSION x.y.z.w; BIN_DIR the stripped, signed files; FILES their list (files.nsh);
;   TARGET the NSIS stub (x86-unicode, amd64-unicode); BITS the programs' bitness;
;   GCC_RUNTIME its DLL; PROBE vyrn-library-probe.exe; GUARD_OBJECT the one-copy
;   guard's named object; LICENSE, NOTICES, WIZARD_BITMAP, HEADER_BITMAP, ICON;
;   SIGN the signing command (optional); OUT_FILE.
; Per user, without administrator rights (the programs ask for none). Options
; (docs/windows.md): /S silent, /D=<folder>, /SIM also the simulated mouse,
; /LIBRARY=<libdc.dll> the vendor library to copy in; the uninstaller's /S and
; /REMOVEDATA (the logs and records too). Exit codes: 0 done, 1 cancelled,
; 2 stopped by an error, 3 the program is running, 4 a file could not be
; replaced or removed, 5 the chosen libdc.dll cannot be used.

Target ${TARGET}
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
; A file in use stops the installation; it is never left behind silently.
AllowSkipFiles off

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include TextFunc.nsh
!include Sections.nsh
!include nsDialogs.nsh
!include WinMessages.nsh
!include ${FILES}

!define PRODUCT "VYRN 303 Firmware Updater"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\vyrn-updater"
!define APP_KEY "Software\VYRN\vyrn-updater"
; Where the simulation puts a vendor libdc.dll it finds.
!define VENDOR_LIBRARY_ASIDE "libdc.dll.vendor"
!define PROBE_NAME "vyrn-library-probe.exe"
; The programs' logs and record of written firmware (per user); an update.bin
; the user put there is theirs.
!define DATA_FOLDER "$LOCALAPPDATA\vyrn-updater"
!define RECORDS_FILE "firmware-records.jsonl"
!define EXIT_RUNNING 3
!define EXIT_FILE 4
!define EXIT_LIBRARY 5
!define EXIT_NOT_HERE 6
!define PROBE_USABLE 0
!define PROBE_SIMULATED 6
!define FILE_MAP_READ 4
!define STD_OUTPUT -11
!define STD_ERROR -12
!define UTF8 65001
; The Finish page's text in dialog units: the width Modern UI gives it, and the
; height it gives when the page has no check box.
!define FINISH_TEXT_WIDTH 195
!define FINISH_TEXT_FULL_HEIGHT 130
!define SWP_NOMOVE 2
!define SWP_NOZORDER 4

Name "${PRODUCT}"
OutFile "${OUT_FILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${APP_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "VYRN"
VIAddVersionKey "LegalCopyright" "VYRN"
!ifdef SIGN
  !finalize '${SIGN} "%1"'
  !uninstfinalize '${SIGN} "%1"'
!endif

Var library_source ; a vendor libdc.dll to copy in, or empty
Var library_field
Var remove_data ; 1: the uninstaller removes the logs and records too
Var remove_data_box
Var can_run ; 1: the Finish page offers to start the updater
Var library_problem ; why the libdc.dll in the folder cannot be used, or empty
Var finish_text

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${HEADER_BITMAP}"
!define MUI_HEADERIMAGE_UNBITMAP "${HEADER_BITMAP}"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TITLE "${PRODUCT} ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "This installs version ${VERSION} of the firmware updater for the VYRN 303 Optical Gaming \
Mouse, for you alone: it needs no administrator rights.$\r$\n$\r$\nThe updater talks to the mouse through the \
vendor's device library libdc.dll (${BITS}-bit), which this installer can copy in for you.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!define MUI_PAGE_HEADER_TEXT "Third-party notices"
!define MUI_PAGE_HEADER_SUBTEXT "Software of other makers installed with the updater"
!define MUI_LICENSEPAGE_TEXT_TOP "These parts come under their own licences:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Their full texts are installed in the licenses folder beside the program."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${NOTICES}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
Page custom library_page library_page_leave
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\vyrn-updater.exe"
!define MUI_FINISHPAGE_TEXT "$finish_text"
!define MUI_PAGE_CUSTOMFUNCTION_PRE finish_page_pre
!define MUI_PAGE_CUSTOMFUNCTION_SHOW finish_page_show
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
UninstPage custom un.data_page un.data_page_leave
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Functions both the installer and the uninstaller use.
!macro SHARED_FUNCTIONS UN
; Writes $R0 and a line end, in UTF-8, to the standard handle on the stack
; (a script's pipe or file; nothing when there is none).
Function ${UN}write_line
  Exch $R1
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  System::Call 'kernel32::GetStdHandle(i R1) p .R1'
  StrCpy $R5 "$R0$\r$\n"
  System::Call 'kernel32::WideCharToMultiByte(i ${UTF8}, i 0, w R5, i -1, p 0, i 0, p 0, p 0) i .R2'
  ${If} $R2 > 1
  ${AndIf} $R1 P<> 0
    System::Alloc $R2
    Pop $R3
    System::Call 'kernel32::WideCharToMultiByte(i ${UTF8}, i 0, w R5, i -1, p R3, i R2, p 0, p 0)'
    IntOp $R2 $R2 - 1
    System::Call 'kernel32::WriteFile(p R1, p R3, i R2, *i .R4, p 0)'
    System::Free $R3
  ${EndIf}
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
FunctionEnd

; Ends the run for the reason in $R0 with the exit code on the stack: said in
; a box (or on the standard error of a silent run) and in the details.
Function ${UN}fail
  Exch $R1
  DetailPrint "$R0"
  ${If} ${Silent}
    Push ${STD_ERROR}
    Call ${UN}write_line
  ${Else}
    MessageBox MB_OK|MB_ICONSTOP "$R0"
  ${EndIf}
  SetErrorLevel $R1
  Pop $R1
  Quit
FunctionEnd

; Until neither the window nor the command line runs (they hold the one-copy
; guard's named object): asks to close them, Retry or Cancel.
Function ${UN}wait_programs_closed
  Push $R0
  ${Do}
    System::Call 'kernel32::OpenFileMappingW(i ${FILE_MAP_READ}, i 0, w "${GUARD_OBJECT}") p .R0'
    ${If} $R0 P= 0
      ${Break}
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p R0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${PRODUCT} is running (its window or vyrn-update).$\r$\n$\r$\n\
Close it, then press Retry. Cancel leaves everything as it was." /SD IDCANCEL IDRETRY retry_pressed
    StrCpy $R0 "${PRODUCT} is running (its window or vyrn-update): close it and try again. Nothing was changed."
    Push ${EXIT_RUNNING}
    Call ${UN}fail
    retry_pressed:
  ${Loop}
  Pop $R0
FunctionEnd

; Until the file $R0 (when there) can be written: asks to close what holds
; it, Retry or Cancel (checked before anything is changed).
Function ${UN}wait_file_free
  Push $R1
  ${Do}
    ${IfNot} ${FileExists} "$R0"
      ${Break}
    ${EndIf}
    ClearErrors
    FileOpen $R1 "$R0" a
    ${IfNot} ${Errors}
      FileClose $R1
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$R0 is in use and cannot be changed.$\r$\n$\r$\n\
Close the program that uses it, then press Retry. Cancel leaves everything as it was." /SD IDCANCEL IDRETRY retry_pressed
    StrCpy $R0 "$R0 is in use and cannot be changed: close what uses it and try again. Nothing was changed."
    Push ${EXIT_FILE}
    Call ${UN}fail
    retry_pressed:
  ${Loop}
  Pop $R1
FunctionEnd
!macroend
!insertmacro SHARED_FUNCTIONS ""
!insertmacro SHARED_FUNCTIONS "un."

; The probe's verdict on the file $R0: the code in $R1, the reason in $R2.
Function probe_library
  nsExec::ExecToStack '"$PLUGINSDIR\${PROBE_NAME}" "$R0"'
  Pop $R1
  Pop $R2
  ${TrimNewLines} "$R2" $R2
FunctionEnd

; Whether $INSTDIR\libdc.dll is the vendor's and usable: 1 or 0 in $R3; the
; reason one there is not in $library_problem (a 64-bit one beside the 32-bit
; program is there, not missing).
Function installed_library_usable
  Push $R0
  Push $R1
  Push $R2
  StrCpy $R0 "$INSTDIR\libdc.dll"
  Call probe_library
  StrCpy $R3 0
  StrCpy $library_problem ""
  ${If} $R1 == ${PROBE_USABLE}
    StrCpy $R3 1
  ${ElseIf} ${FileExists} "$INSTDIR\libdc.dll"
    StrCpy $library_problem "$R2"
  ${EndIf}
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

!macro CHECK_ONE NAME
  StrCpy $R0 "$INSTDIR\${NAME}"
  Call wait_file_free
!macroend
!macro INSTALL_ONE NAME
  File "/oname=${NAME}" "${BIN_DIR}\${NAME}"
!macroend
; Deletes one file; one that stays is counted in $R9 and named in $R8.
!macro REMOVE_ONE NAME
  Delete "$INSTDIR\${NAME}"
  ${If} ${FileExists} "$INSTDIR\${NAME}"
    IntOp $R9 $R9 + 1
    StrCpy $R8 "$R8 ${NAME}"
  ${EndIf}
!macroend

; Before anything is changed: nothing of ours runs, nothing to be replaced
; is in use, and a library asked for by /LIBRARY= can be used.
Section "-prepare"
  ${If} $library_source != ""
    StrCpy $R0 "$library_source"
    Call probe_library
    ${If} $R1 != ${PROBE_USABLE}
      StrCpy $R0 "$library_source cannot be used: $R2. Nothing was changed."
      Push ${EXIT_LIBRARY}
      Call fail
    ${EndIf}
  ${EndIf}
  Call wait_programs_closed
  !insertmacro UPDATER_FILES CHECK_ONE
  !insertmacro SIM_FILES CHECK_ONE
  StrCpy $R0 "$INSTDIR\libdc.dll"
  Call wait_file_free
SectionEnd

Section "${PRODUCT}" sec_updater
  SectionIn RO
  SetOutPath "$INSTDIR"
  CreateDirectory "$INSTDIR\platforms"
  CreateDirectory "$INSTDIR\styles"
  CreateDirectory "$INSTDIR\imageformats"
  !insertmacro UPDATER_FILES INSTALL_ONE
  SetOutPath "$INSTDIR\licenses"
  File /r "${BIN_DIR}\licenses\*"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ${If} $library_source != ""
  ${AndIf} $library_source != "$INSTDIR\libdc.dll"
    ClearErrors
    CopyFiles /SILENT /FILESONLY "$library_source" "$INSTDIR\libdc.dll"
    ${If} ${Errors}
      StrCpy $R0 "$library_source could not be copied to $INSTDIR\libdc.dll."
      Push ${EXIT_FILE}
      Call fail
    ${EndIf}
    ; Ours to remove again: the user keeps the file it came from.
    WriteRegDWORD HKCU "${APP_KEY}" "VendorLibraryCopied" 1
  ${EndIf}

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\vyrn-updater.exe"

  WriteRegStr HKCU "${APP_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "VYRN"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vyrn-updater.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Off unless chosen (or /SIM): the simulation takes the vendor library's place.
Section /o "Simulated mouse (to try the updater without one)" sec_sim
  SetOutPath "$INSTDIR"
  !insertmacro SIM_FILES INSTALL_ONE
  ; A library there that is not our simulation is set aside, not lost: the
  ; uninstaller puts it back. Told by its exports, so a simulation left
  ; behind is never taken for the vendor's.
  ${If} ${FileExists} "$INSTDIR\libdc.dll"
    StrCpy $R0 "$INSTDIR\libdc.dll"
    Call probe_library
    ${If} $R1 != ${PROBE_SIMULATED}
      Delete "$INSTDIR\${VENDOR_LIBRARY_ASIDE}"
      Rename "$INSTDIR\libdc.dll" "$INSTDIR\${VENDOR_LIBRARY_ASIDE}"
    ${EndIf}
  ${EndIf}
  File "/oname=libdc.dll" "${BIN_DIR}\libdc.dll"
  ; Only a library the installer put there is removed again.
  WriteRegDWORD HKCU "${APP_KEY}" "SimulatedLibrary" 1
SectionEnd

Function .onInit
  InitPluginsDir
  File "/oname=$PLUGINSDIR\${PROBE_NAME}" "${PROBE}"
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/SIM" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${sec_sim}
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/LIBRARY=" $R1
  ${IfNot} ${Errors}
    StrCpy $library_source $R1
  ${EndIf}
FunctionEnd

; Finds the vendor's libdc.dll (in the folder chosen, or browsed to) and
; checks it; without one, says where the program will look.
Function library_page
  ${If} ${SectionIsSelected} ${sec_sim}
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "Device library" "The vendor's libdc.dll, which the updater needs"
  nsDialogs::Create 1018
  Pop $R0
  Call installed_library_usable
  ${If} $R3 == 1
    StrCpy $R0 "The vendor's libdc.dll is already in $INSTDIR: the updater will use it.$\r$\n$\r$\n\
To use another one, choose it below."
  ${ElseIf} $library_problem != ""
    StrCpy $R0 "The libdc.dll in $INSTDIR cannot be used: $library_problem.$\r$\n$\r$\n\
Choose the vendor's ${BITS}-bit libdc.dll: the installer checks it and copies it there in its place."
  ${Else}
    StrCpy $R0 "Choose the vendor's ${BITS}-bit libdc.dll: the installer checks it and copies it beside the program.$\r$\n\
$\r$\nWithout it the updater cannot reach the mouse. It looks for libdc.dll in its own folder only:$\r$\n$INSTDIR"
  ${EndIf}
  ${NSD_CreateLabel} 0 0 100% 52u "$R0"
  Pop $R0
  ${NSD_CreateLabel} 0 60u 100% 10u "libdc.dll to copy in (empty: none):"
  Pop $R0
  ${NSD_CreateFileRequest} 0 72u 78% 13u "$library_source"
  Pop $library_field
  ${NSD_CreateBrowseButton} 80% 71u 20% 15u "Browse..."
  Pop $R0
  ${NSD_OnClick} $R0 browse_library
  nsDialogs::Show
FunctionEnd

Function browse_library
  Pop $R0
  nsDialogs::SelectFileDialog open "$library_source" "libdc.dll|libdc.dll|Libraries (*.dll)|*.dll|All files|*.*"
  Pop $R0
  ${If} $R0 != ""
    ${NSD_SetText} $library_field $R0
  ${EndIf}
FunctionEnd

Function library_page_leave
  ${NSD_GetText} $library_field $R0
  StrCpy $library_source $R0
  ${If} $R0 != ""
    Call probe_library
    ${If} $R1 != ${PROBE_USABLE}
      MessageBox MB_OK|MB_ICONEXCLAMATION "$R0 cannot be used: $R2.$\r$\n$\r$\nChoose the vendor's ${BITS}-bit \
libdc.dll, or leave the field empty and put it into $INSTDIR later."
      Abort
    ${EndIf}
  ${EndIf}
FunctionEnd

; What a silent run says on its standard output when the updater cannot work yet.
Section "-library note"
  ${IfNot} ${SectionIsSelected} ${sec_sim}
    Call installed_library_usable
    ${If} $library_problem != ""
      StrCpy $R0 "The libdc.dll in $INSTDIR cannot be used: $library_problem. Put the vendor's ${BITS}-bit \
libdc.dll there in its place (the updater looks for it there only)."
    ${ElseIf} $R3 != 1
      StrCpy $R0 "No vendor libdc.dll is installed: put the vendor's ${BITS}-bit libdc.dll into $INSTDIR \
(the updater looks for it there only)."
    ${EndIf}
    ${If} $R3 != 1
      DetailPrint "$R0"
      ${If} ${Silent}
        Push ${STD_OUTPUT}
        Call write_line
      ${EndIf}
    ${EndIf}
  ${EndIf}
SectionEnd

; "Run" only when the updater can work: with a usable library or the simulation.
Function finish_page_pre
  StrCpy $R3 1
  ${IfNot} ${SectionIsSelected} ${sec_sim}
    Call installed_library_usable
  ${EndIf}
  StrCpy $can_run $R3
  ${If} $can_run == 1
    StrCpy $finish_text "${PRODUCT} is installed in $INSTDIR, with a Start-menu entry."
  ${ElseIf} $library_problem != ""
    StrCpy $finish_text "${PRODUCT} is installed in $INSTDIR, with a Start-menu entry.$\r$\n$\r$\nIt cannot reach the mouse \
yet: the libdc.dll there cannot be used ($library_problem). Put the vendor's ${BITS}-bit libdc.dll in its place, then \
start it from the Start menu."
  ${Else}
    StrCpy $finish_text "${PRODUCT} is installed in $INSTDIR, with a Start-menu entry.$\r$\n$\r$\nIt cannot reach the mouse \
yet: put the vendor's ${BITS}-bit libdc.dll into that folder (the updater looks for it there only), then start it \
from the Start menu."
  ${EndIf}
FunctionEnd

Function finish_page_show
  ${If} $can_run != 1
    SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
    ShowWindow $mui.FinishPage.Run ${SW_HIDE}
    ; The text sized for a check box below it cut the instructions off at
    ; their second line: it takes the hidden box's room.
    System::Call '*(i 0, i 0, i ${FINISH_TEXT_WIDTH}, i ${FINISH_TEXT_FULL_HEIGHT}) p .R0'
    System::Call 'user32::MapDialogRect(p $mui.FinishPage, p R0)'
    System::Call '*$R0(i, i, i .R1, i .R2)'
    System::Free $R0
    System::Call 'user32::SetWindowPos(p $mui.FinishPage.Text, p 0, i 0, i 0, i R1, i R2, \
i ${SWP_NOMOVE}|${SWP_NOZORDER})'
  ${EndIf}
FunctionEnd

Function un.onInit
  StrCpy $remove_data 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/REMOVEDATA" $R1
  ${IfNot} ${Errors}
    StrCpy $remove_data 1
  ${EndIf}
FunctionEnd

; Where the logs and records stay, and a box to remove them too (off).
Function un.data_page
  !insertmacro MUI_HEADER_TEXT "Logs and records" "What the updater wrote for you"
  nsDialogs::Create 1018
  Pop $R0
  ${NSD_CreateLabel} 0 0 100% 40u "The updater's logs and its record of the firmware written to your mice stay in \
%LOCALAPPDATA%\vyrn-updater, for support and for a later install:$\r$\n${DATA_FOLDER}"
  Pop $R0
  ${NSD_CreateCheckbox} 0 50u 100% 12u "Remove my logs and records too"
  Pop $remove_data_box
  ${If} $remove_data == 1
    ${NSD_Check} $remove_data_box
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function un.data_page_leave
  ${NSD_GetState} $remove_data_box $R0
  StrCpy $remove_data 0
  ${If} $R0 == ${BST_CHECKED}
    StrCpy $remove_data 1
  ${EndIf}
FunctionEnd

!macro UN_CHECK_ONE NAME
  StrCpy $R0 "$INSTDIR\${NAME}"
  Call un.wait_file_free
!macroend

Section "Uninstall"
  ; A copy run from elsewhere without _?= (or with it mistyped) would remove
  ; nothing of ours and still drop the entry: only the folder the install
  ; recorded is uninstalled.
  ReadRegStr $R0 HKCU "${APP_KEY}" "InstallLocation"
  ${If} $R0 == ""
    StrCpy $R0 "$INSTDIR"
  ${EndIf}
  ${If} $R0 != "$INSTDIR"
  ${OrIfNot} ${FileExists} "$INSTDIR\vyrn-updater.exe"
    StrCpy $R0 "${PRODUCT} is not installed in $INSTDIR: nothing was changed. Run the uninstaller of the program's \
folder (a copy: /S _?=<that folder>)."
    Push ${EXIT_NOT_HERE}
    Call un.fail
  ${EndIf}
  ; Nothing is removed while the programs run or a file is in use.
  Call un.wait_programs_closed
  !insertmacro UPDATER_FILES UN_CHECK_ONE
  !insertmacro SIM_FILES UN_CHECK_ONE
  ReadRegDWORD $R7 HKCU "${APP_KEY}" "SimulatedLibrary"
  ReadRegDWORD $R6 HKCU "${APP_KEY}" "VendorLibraryCopied"
  ${If} $R7 == 1
  ${OrIf} $R6 == 1
    StrCpy $R0 "$INSTDIR\libdc.dll"
    Call un.wait_file_free
  ${EndIf}

  StrCpy $R9 0
  StrCpy $R8 ""
  !insertmacro UPDATER_FILES REMOVE_ONE
  !insertmacro SIM_FILES REMOVE_ONE
  ${If} $R7 == 1
    !insertmacro REMOVE_ONE "libdc.dll"
    ${If} ${FileExists} "$INSTDIR\${VENDOR_LIBRARY_ASIDE}"
      Rename "$INSTDIR\${VENDOR_LIBRARY_ASIDE}" "$INSTDIR\libdc.dll"
    ${EndIf}
  ${ElseIf} $R6 == 1
    !insertmacro REMOVE_ONE "libdc.dll"
  ${EndIf}
  ${If} $R9 > 0
    ; The entry and the uninstaller stay, so it can be run again.
    StrCpy $R0 "These files could not be removed from $INSTDIR:$R8. The uninstaller stays there: close what uses \
them and run it again."
    Push ${EXIT_FILE}
    Call un.fail
  ${EndIf}
  DeleteRegValue HKCU "${APP_KEY}" "SimulatedLibrary"
  DeleteRegValue HKCU "${APP_KEY}" "VendorLibraryCopied"

  RMDir /r "$INSTDIR\licenses"
  RMDir "$INSTDIR\platforms"
  RMDir "$INSTDIR\styles"
  RMDir "$INSTDIR\imageformats"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "${APP_KEY}"
  DeleteRegKey /ifempty HKCU "Software\VYRN"
  ; Run in place (_?=), the uninstaller cannot remove itself.
  Delete "$INSTDIR\uninstall.exe"
  ; Kept when anything else is left in it (the vendor's libdc.dll).
  RMDir "$INSTDIR"

  ${If} $remove_data == 1
    RMDir /r "${DATA_FOLDER}\logs"
    Delete "${DATA_FOLDER}\${RECORDS_FILE}"
    Delete "${DATA_FOLDER}\${RECORDS_FILE}.lock"
    RMDir "${DATA_FOLDER}"
  ${Else}
    StrCpy $R0 "The updater's logs and records stay in ${DATA_FOLDER}."
    DetailPrint "$R0"
    ${If} ${Silent}
      Push ${STD_OUTPUT}
      Call un.write_line
    ${EndIf}
  ${EndIf}
SectionEnd
