<shader vertex_shader="mesh.vert" fregment_shader="mesh.frag">
  <attributes>
    <attribute size="3" type="AIT_FLOAT" name="a_position"/>
    <attribute size="2" type="AIT_FLOAT" name="a_uv"/>
  </attributes>
</shader>
