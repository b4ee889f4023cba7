; The Windows installer, built by makensis from the laid-out bin/ folder:
;   makensis -DVERSION=x.y.z.w -DBIN_DIR=<bin> -DICON=<vyrn.ico> -DOUT_FILE=<setup.exe>
;            -DGCC_RUNTIME=<libgcc_s_dw2-1.dll or libgcc_s_seh-1.dll> [-DTARGET=amd64-unicode] installer.nsi
; (TARGET: the 64-bit stub, for a 64-bit build.) Per user, without administrator rights (the programs ask for none). Setup
; options: /S silent, /D=<folder> where to install, /SIM also the simulated
; mouse (it takes the vendor's libdc.dll's place).

!ifdef TARGET
  Target ${TARGET}
!else
  Unicode true
!endif
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh

!define PRODUCT "VYRN 303 Firmware Updater"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\vyrn-updater"
!define APP_KEY "Software\VYRN\vyrn-updater"
; Where the simulation puts a vendor libdc.dll it finds.
!define VENDOR_LIBRARY_ASIDE "libdc.dll.vendor"

Name "${PRODUCT}"
OutFile "${OUT_FILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${APP_KEY}" "InstallLocation"
VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "VYRN"
VIAddVersionKey "LegalCopyright" "VYRN"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\vyrn-updater.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; What the updater section puts in $INSTDIR, relative to it; the uninstaller
; removes exactly these.
!macro UPDATER_FILES DO
  !insertmacro ${DO} "vyrn-updater.exe"
  !insertmacro ${DO} "vyrn-update.exe"
  !insertmacro ${DO} "Qt5Core.dll"
  !insertmacro ${DO} "Qt5Gui.dll"
  !insertmacro ${DO} "Qt5Widgets.dll"
  !insertmacro ${DO} "${GCC_RUNTIME}"
  !insertmacro ${DO} "libstdc++-6.dll"
  !insertmacro ${DO} "libwinpthread-1.dll"
  !insertmacro ${DO} "platforms\qwindows.dll"
  !insertmacro ${DO} "styles\qwindowsvistastyle.dll"
  !insertmacro ${DO} "imageformats\qico.dll"
  !insertmacro ${DO} "update.bin"
!macroend
!macro SIM_FILES DO
  !insertmacro ${DO} "vyrn-sim.exe"
  !insertmacro ${DO} "vyrn-replay.exe"
  !insertmacro ${DO} "vyrn-image.exe"
!macroend
!macro INSTALL_ONE NAME
  File "/oname=${NAME}" "${BIN_DIR}\${NAME}"
!macroend
!macro REMOVE_ONE NAME
  Delete "$INSTDIR\${NAME}"
!macroend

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
  ; A vendor library already there is set aside, not lost: the uninstaller
  ; puts it back.
  ReadRegDWORD $0 HKCU "${APP_KEY}" "SimulatedLibrary"
  ${If} $0 != 1
  ${AndIf} ${FileExists} "$INSTDIR\libdc.dll"
    Delete "$INSTDIR\${VENDOR_LIBRARY_ASIDE}"
    Rename "$INSTDIR\libdc.dll" "$INSTDIR\${VENDOR_LIBRARY_ASIDE}"
  ${EndIf}
  File "/oname=libdc.dll" "${BIN_DIR}\libdc.dll"
  ; Only a library the installer put there is removed again.
  WriteRegDWORD HKCU "${APP_KEY}" "SimulatedLibrary" 1
SectionEnd

Function .onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/SIM" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${sec_sim}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  !insertmacro UPDATER_FILES REMOVE_ONE
  !insertmacro SIM_FILES REMOVE_ONE
  ReadRegDWORD $0 HKCU "${APP_KEY}" "SimulatedLibrary"
  ${If} $0 == 1
    Delete "$INSTDIR\libdc.dll"
    ${If} ${FileExists} "$INSTDIR\${VENDOR_LIBRARY_ASIDE}"
      Rename "$INSTDIR\${VENDOR_LIBRARY_ASIDE}" "$INSTDIR\libdc.dll"
    ${EndIf}
  ${EndIf}
  RMDir /r "$INSTDIR\licenses"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR\platforms"
  RMDir "$INSTDIR\styles"
  RMDir "$INSTDIR\imageformats"
  ; Kept when anything else is left in it (the vendor's libdc.dll).
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "${APP_KEY}"
  DeleteRegKey /ifempty HKCU "Software\VYRN"
SectionEnd
